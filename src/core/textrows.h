#pragma once

// The rows of the dialogs' text records in Module1: each field of the
// acid-base (katext) and metal-ligand (kftext) dialogs as the user typed it,
// kept per series for re-display. M.katext(textrows::KaKw, s) is the Kw
// field of series s.
namespace textrows {

inline constexpr int KaNote = 0; // data note of the series
inline constexpr int KaTotalAcid = 1; // "Total acid, mol/L"
inline constexpr int KaConstant1 = 2; // rows 2-7: Ka1..Ka6 as typed (log K or K)
inline constexpr int KaTitrant = 8; // "Titrant, mol/L"
inline constexpr int KaProtonatedCharge = 9; // charge on the fully protonated species, start "0"
inline constexpr int KaSpectatorCharge = 10; // "Spectator ion charge", start "0"
inline constexpr int KaChosenPh = 11; // "Chosen pH" (the Solve pH answer lands here)
inline constexpr int KaInitialVolume = 12; // "Initial volume, mL"
inline constexpr int KaKw = 13; // "Log Kw" or Kw
inline constexpr int KaNoteLeft = 14; // x of the data note in pixels, as text

inline constexpr int KfNote = 0; // data note of the series
inline constexpr int KfTotalMetal = 1; // "Total metal, mol/L"
inline constexpr int KfConstant1 = 2; // rows 2-7: Kf1..Kf6 as typed (log K or K)
inline constexpr int KfLigand = 8; // ligand concentration, mol/L (the titrant in the titrations)
inline constexpr int KfAlphaN
    = 9; // fraction of the free ligand fully deprotonated, 0..1, start "1"
inline constexpr int KfBufferFunction = 10; // "Buffer formation function", >= 1, start "1"
inline constexpr int KfLigandPh = 11; // pH of the ligand's protonation, start "14.000"
inline constexpr int KfInitialVolume = 12; // "Initial volume, mL"
inline constexpr int KfChosenPl = 13; // "Chosen pL" or [L] (the Solve ligand answer lands here)
inline constexpr int KfMetalCharge = 14; // "Metal charge"
inline constexpr int KfLigandCharge = 15; // "Ligand charge"
inline constexpr int KfNoteLeft = 16; // x of the data note in pixels, as text

} // namespace textrows
