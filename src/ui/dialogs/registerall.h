#pragma once

// Plugs every dialog family into the door. The application calls
// registerAll() once before its first window opens; so does the test main.
// A family adds its registration function here and in registerall.cpp.
namespace dialogs {

void registerAll();

void registerAcidBase(); // WindowKa
void registerMetalLigand(); // WindowKf
void registerFractions(); // WindowAlpha, WindowBufferKf
void registerRedoxTitration(); // WindowR
void registerMasterIon(); // WindowK
void registerSettings(); // WindowPreferences, WindowColor
void registerSolubility(); // WindowKs, WindowFraction
void registerPourbaix(); // WindowP
void registerRedox(); // WindowE
void registerVoltammetry(); // WindowCyclic, WindowEData
void registerOptions(); // WindowIndicator, WindowTitle, WindowDavies, WindowBaseSaturation
void registerUpdate(); // WindowDownload
void registerHelp(); // WindowMessage

} // namespace dialogs
