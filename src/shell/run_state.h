// The flags that the parts of the shell share. None of them outlives the run.
#pragma once

namespace saporia {

struct RunState {
  bool preloaderActive = false;      // busy: going to the background puts up no resume dialog
  bool kelvoraInterstitial = false;  // cross-promotion excuses the next deactivation, and only that one
  bool resumeOn = false;             // the resume dialog is open
  bool backgroundMode = false;       // the application is deactivated
};

}  // namespace saporia
