#pragma once
// The notices the start-up check gives when the settings are not fit to start with. The set-up
// window and the main window, which send the user back to set-up, give the same words.

inline constexpr const char* kMsgConfigMissing = "Config or Group missing - save again";
inline constexpr const char* kMsgPlansInvalid = "TXT_MyPlans path invalid - please select";
inline constexpr const char* kMsgTrafficInvalid = "BGL_Traffic path invalid - please select";
inline constexpr const char* kMsgNoSimFolder = "Can't find FS9 folder. Please select it.";
