#pragma once
// Identifiers of the demo's controls, by area of the window.

namespace demo {

enum ControlId : unsigned {
    // Header and footer.
    kIdTitle = 100,
    kIdDevice,
    kIdMinimize,
    kIdClose,
    kIdStatus,
    kIdRestore,
    kIdApply,
    kIdTabs,
    kIdPageTitle,
    kIdPageCaption,

    // Tab pages.
    kIdPagePerformance = 200,
    kIdPageLighting,
    kIdPageKeys,
    kIdPageMacros,
    kIdPageSettings,
    kIdPageDevices,
    kIdPageNotes,

    // Performance page.
    kIdPollingFirst = 300, // four radio buttons
    kIdDebounceFirst = 310, // three radio buttons
    kIdGameMode = 320,
    kIdWinKey,
    kIdAltTab,
    kIdRollover,
    kIdAllProfiles,
    kIdIndicator,

    // Lighting page.
    kIdEffectFirst = 400, // five radio buttons
    kIdLightingOn = 420,
    kIdSyncDevices,
    kIdIdleOff,
    kIdReactToAudio,
    kIdColourFirst = 430, // colour preset buttons

    // Keys page: a scrolling list of assignments.
    kIdKeyList = 500,
    kIdKeyRowFirst = 510, // three controls per row

    // Macros page.
    kIdMacroFirst = 600,
    kIdDelayFirst = 610, // three radio buttons
    kIdRecord = 650,
    kIdMacroEdit,
    kIdMacroDelete,
    kIdRepeat,
    kIdDelays,

    // Settings page.
    kIdStartup = 700,
    kIdUpdates,
    kIdSleep,
    kIdSound,
    kIdReset,
    kIdExport,
    kIdLockFn,
    kIdSaveOnDevice,
    kIdChannelFirst = 720, // two radio buttons

    // Devices page.
    kIdDeviceList = 800,
    kIdBatteryMouse,
    kIdBatteryHeadset,
    kIdDpiSlider,
    kIdBacklightLevel,
    kIdSyncAnimation,
    kIdSyncProgress,

    // Notes page.
    kIdMacroName = 820,
    kIdNotes,
    kIdAccount,
    kIdPassword,
    kIdRepeatCount,
    kIdRepeatDelay,

    // Lines and labels that nothing refers to.
    kIdDecoration = 900,
};

} // namespace demo
