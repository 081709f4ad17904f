// The pictures of the house interstitial, by built-in name or by web address. One that is not at hand is looked for in
// the disk cache and then downloaded, with a few attempts ever further apart; once it has come it stays for the run.
#pragma once

#include "crosspromo/remote_picture.h"

namespace saporia {

// The address as a single file name; empty if that would be too long for one.
std::string convertUrl2File(std::string url);

class PicLoader {
 public:
  // Gets the picture with its top left corner on the origin.
  using Receiver = std::function<void(const Drawing&)>;

  // The cache asks no consent right.
  PicLoader(const PromoSetup& setup, const std::string& cacheBase);

  // Starts to get a picture that will be needed.
  void prefetch(const std::string& name);
  // Hands the picture over at once if it is at hand, and else when it comes, unless `owner` has been cleared by then.
  // An owner asks for each picture once.
  void replaceBmd(const Scope& owner, const std::string& name, const Receiver& receiver);

 private:
  struct Record {
    explicit Record(const PromoSetup& setup) : picture(setup, RemotePicture::Kind::Large), attempts(setup.stage) {}

    RemotePicture picture;
    Scope attempts;
    bool queued = false;
    Signal<> arrived;
  };

  void attempt(const std::string& url, int loadTry);
  std::string cacheFileOf(const std::string& url) const;

  const PromoSetup& setup_;
  std::string cacheFolder_;
  std::map<std::string, Record> records_;
};

}  // namespace saporia
