#pragma once

#include "game/settings/LocalizationBase.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace game {

// Every key of the texts table (content/texts.json) that code asks for. Code names a key only through
// these, so that a table lacking one is refused before the game starts instead of showing an empty text.
// The gallery's section and puzzle-set titles are keys too, named by its layout file, and so are the
// pictures' titles, named after their sprite files (PictureTitle).
namespace LocalizationKeys {
// Splash
inline constexpr const char* StudioName = "STUDIO_NAME";
inline constexpr const char* ConsentTitle = "CONSENT_TITLE";
inline constexpr const char* ConsentMessage = "CONSENT_MESSAGE";
inline constexpr const char* ConsentAgree = "CONSENT_AGREE";
// Privacy panel
inline constexpr const char* PrivacyTitle = "PRIVACY_TITLE";
inline constexpr const char* PrivacyMessage = "PRIVACY_MESSAGE";
inline constexpr const char* PrivacyPolicy = "PRIVACY_POLICY";
inline constexpr const char* PrivacyAccept = "PRIVACY_ACCEPT";
// Game and win screens
inline constexpr const char* GameCaption = "GAME_CAPTION";
inline constexpr const char* HintTitle = "HINT_TITLE";
inline constexpr const char* HintMessage = "HINT_MESSAGE";
inline constexpr const char* WinTitle = "WIN_TITLE";
inline constexpr const char* WinMessage = "WIN_MESSAGE";
inline constexpr const char* WinContinue = "WIN_CONTINUE";
// Rate prompt
inline constexpr const char* RateTitle = "RATE_TITLE";
inline constexpr const char* RateMessage = "RATE_MESSAGE";
inline constexpr const char* RateButton = "RATE_BUTTON";
inline constexpr const char* RateLater = "RATE_LATER";
// Rewarded-ad popups
inline constexpr const char* AdPendingTitle = "AD_PENDING_TITLE";
inline constexpr const char* AdPendingMessage = "AD_PENDING_MESSAGE";
inline constexpr const char* AdPendingClose = "AD_PENDING_CLOSE";
inline constexpr const char* AdGrantedTitle = "AD_GRANTED_TITLE";
inline constexpr const char* AdGrantedMessage = "AD_GRANTED_MESSAGE";
inline constexpr const char* AdGrantedDone = "AD_GRANTED_DONE";
// Notices
inline constexpr const char* NoticePictureRefused = "NOTICE_PICTURE_REFUSED";
inline constexpr const char* NoticeScreenshotSaved = "NOTICE_SCREENSHOT_SAVED";
inline constexpr const char* NoticeScreenshotFailed = "NOTICE_SCREENSHOT_FAILED";
inline constexpr const char* NoticeProgressSetAside = "NOTICE_PROGRESS_SET_ASIDE";
// Gallery and puzzle sets
inline constexpr const char* GameTitle = "GAME_TITLE";
inline constexpr const char* PuzzleSets = "PUZZLE_SETS";
inline constexpr const char* SetIncomplete = "SET_INCOMPLETE";
inline constexpr const char* Play = "PLAY";
inline constexpr const char* Collected = "COLLECTED";
// My pictures: the section, the import panel, its refusals and the delete question
inline constexpr const char* MyPictures = "MY_PICTURES";
inline constexpr const char* ImportAdd = "IMPORT_ADD";
inline constexpr const char* ImportTitle = "IMPORT_TITLE";
inline constexpr const char* ImportKeep = "IMPORT_KEEP";
inline constexpr const char* ImportCancel = "IMPORT_CANCEL";
inline constexpr const char* ImportSmall = "IMPORT_SMALL";
inline constexpr const char* ImportMedium = "IMPORT_MEDIUM";
inline constexpr const char* ImportLarge = "IMPORT_LARGE";
inline constexpr const char* ImportDropHint = "IMPORT_DROP_HINT";
inline constexpr const char* ImportNotAnImage = "IMPORT_NOT_AN_IMAGE";
inline constexpr const char* ImportDamaged = "IMPORT_DAMAGED";
inline constexpr const char* ImportTooLarge = "IMPORT_TOO_LARGE";
inline constexpr const char* ImportAnimated = "IMPORT_ANIMATED";
inline constexpr const char* ImportTransparent = "IMPORT_TRANSPARENT";
inline constexpr const char* ImportSingleColour = "IMPORT_SINGLE_COLOUR";
inline constexpr const char* ImportLimitReached = "IMPORT_LIMIT_REACHED";
inline constexpr const char* ImportStoreFull = "IMPORT_STORE_FULL";
inline constexpr const char* DeleteTitle = "DELETE_TITLE";
inline constexpr const char* DeleteConfirm = "DELETE_CONFIRM";
inline constexpr const char* DeleteKeep = "DELETE_KEEP";
// The page's notice when the browser's storage refuses a save
inline constexpr const char* BrowserStorageFull = "BROWSER_STORAGE_FULL";
// Settings panel
inline constexpr const char* SettingsTitle = "SETTINGS_TITLE";
inline constexpr const char* SettingsSound = "SETTINGS_SOUND";
inline constexpr const char* SettingsMusic = "SETTINGS_MUSIC";
inline constexpr const char* SettingsFollow = "SETTINGS_FOLLOW";
inline constexpr const char* SettingsCommunity = "SETTINGS_COMMUNITY";
inline constexpr const char* SettingsNews = "SETTINGS_NEWS";
inline constexpr const char* SettingsMoreGames = "SETTINGS_MORE_GAMES";
inline constexpr const char* SettingsPrivacy = "SETTINGS_PRIVACY";

inline constexpr std::array All{StudioName,
                                ConsentTitle,
                                ConsentMessage,
                                ConsentAgree,
                                PrivacyTitle,
                                PrivacyMessage,
                                PrivacyPolicy,
                                PrivacyAccept,
                                GameCaption,
                                HintTitle,
                                HintMessage,
                                WinTitle,
                                WinMessage,
                                WinContinue,
                                RateTitle,
                                RateMessage,
                                RateButton,
                                RateLater,
                                AdPendingTitle,
                                AdPendingMessage,
                                AdPendingClose,
                                AdGrantedTitle,
                                AdGrantedMessage,
                                AdGrantedDone,
                                NoticePictureRefused,
                                NoticeScreenshotSaved,
                                NoticeScreenshotFailed,
                                NoticeProgressSetAside,
                                GameTitle,
                                PuzzleSets,
                                SetIncomplete,
                                Play,
                                Collected,
                                SettingsTitle,
                                SettingsSound,
                                SettingsMusic,
                                SettingsFollow,
                                SettingsCommunity,
                                SettingsNews,
                                SettingsMoreGames,
                                SettingsPrivacy,
                                MyPictures,
                                ImportAdd,
                                ImportTitle,
                                ImportKeep,
                                ImportCancel,
                                ImportSmall,
                                ImportMedium,
                                ImportLarge,
                                ImportDropHint,
                                ImportNotAnImage,
                                ImportDamaged,
                                ImportTooLarge,
                                ImportAnimated,
                                ImportTransparent,
                                ImportSingleColour,
                                ImportLimitReached,
                                ImportStoreFull,
                                DeleteTitle,
                                DeleteConfirm,
                                DeleteKeep,
                                BrowserStorageFull};

// The keys of All that no entry of the table has, in the order of All.
std::vector<std::string> MissingFrom(const std::vector<LocElement>& texts);

// The key of a picture's title: "PICTURE_" and the name of its sprite file, without the extension, in
// capitals ("../pictures/gallery/cat.png" is titled by PICTURE_CAT).
std::string PictureTitle(const std::filesystem::path& sprite);
} // namespace LocalizationKeys

} // namespace game
