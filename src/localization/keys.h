// The keys of the texts that the game shows. The string tables hold more, which no screen looks up.
#pragma once

#include <string_view>

namespace saporia {

// Each value is compared byte for byte with what stands before the first '=' of a table line, so
// it must change together with the tables. A misspelt constant does not compile, whereas a
// misspelt value shows only when the game runs: if neither the current table nor the reserve has a
// text for it, Localization::writeKey() puts the key itself on the screen, as in
// "!!!IDS_TR_PLAY!!!". The views refer to string literals, so they may be kept without a copy.
inline constexpr std::string_view IDS_TR_PLAY = "IDS_TR_PLAY";
inline constexpr std::string_view IDS_TR_MORE_GAMES = "IDS_TR_MORE_GAMES";
inline constexpr std::string_view IDS_TR_NEXT = "IDS_TR_NEXT";
inline constexpr std::string_view IDS_TR_SKIP = "IDS_TR_SKIP";
inline constexpr std::string_view IDS_TR_SHOW = "IDS_TR_SHOW";
inline constexpr std::string_view IDS_TR_TAP = "IDS_TR_TAP";
inline constexpr std::string_view IDS_TR_TRY_AGAIN = "IDS_TR_TRY_AGAIN";
inline constexpr std::string_view IDS_TR_PLAY_AGAIN = "IDS_TR_PLAY_AGAIN";
inline constexpr std::string_view IDS_TR_LOADING = "IDS_TR_LOADING";
inline constexpr std::string_view IDS_TR_PLEASE_WAIT = "IDS_TR_PLEASE_WAIT";
inline constexpr std::string_view IDS_TR_EXIT_THE_GAME = "IDS_TR_EXIT_THE_GAME";
inline constexpr std::string_view IDS_TR_RESUME_THE_GAME = "IDS_TR_RESUME_THE_GAME";
inline constexpr std::string_view IDS_TR_YES = "IDS_TR_YES";
inline constexpr std::string_view IDS_TR_NO = "IDS_TR_NO";
inline constexpr std::string_view IDS_TR_OK = "IDS_TR_OK";
inline constexpr std::string_view IDS_TR_NETWORK_CONNECTION_FAILED = "IDS_TR_NETWORK_CONNECTION_FAILED";
inline constexpr std::string_view IDS_TR_RATE_US = "IDS_TR_RATE_US";
inline constexpr std::string_view IDS_TR_RATE_AND_COMMENT = "IDS_TR_RATE_AND_COMMENT";
inline constexpr std::string_view IDS_TR_RATE_NOW = "IDS_TR_RATE_NOW";
inline constexpr std::string_view IDS_TR_NOT_NOW = "IDS_TR_NOT_NOW";
inline constexpr std::string_view IDS_TR_DO_NOT_ASK_AGAIN = "IDS_TR_DO_NOT_ASK_AGAIN";
inline constexpr std::string_view IDS_TR_NEW = "IDS_TR_NEW";
inline constexpr std::string_view IDS_TR_INSTALL = "IDS_TR_INSTALL";

}  // namespace saporia
