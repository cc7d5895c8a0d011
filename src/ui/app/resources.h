#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

class QSoundEffect;

// The pictures and the sound, loaded by file name from the resources folder
// the first time they are asked for and held for the rest of the run.
// A picture that could not be loaded is asked for again at its next use; the
// sound is asked for once only.

// The beep played after each repaint while the beep setting is on; nullptr
// when the sound could not be found.
QSoundEffect* beepMP3();

// Pictures with 1x, 2x and 3x representations; the icon picks the one that
// matches the display's scale factor. A null icon when the 1x file is missing.
QIcon daviesPNG(); // the Davies equation, 222 x 70
QIcon eqnCaPNG(); // the exchange equations of the base-saturation calculator, 300 x 220
QIcon vemra64(); // the program icon, 64 x 64

// A picture by its file name without ".png" ("LogConcPNG"); a null image when
// missing. The Definitions pages are drawn from these.
const QImage& resourcepicture(const QString& name);

// The pictures of the Definitions pages; a null image when missing.
const QImage& LogConcPNG();
const QImage& AcidAlphaPNG();
const QImage& solvepHPNG();
const QImage& titrationPNG();
const QImage& BufferCapacityPNG();
const QImage& MetalLigandDeltaPNG();
const QImage& redoxPNG();
const QImage& EHpHPNG();
const QImage& cyclicPNG();
const QImage& BaseSaturationPNG();
const QImage& IonicStrengthPNG();
const QImage& FrostPNG();
const QImage& ChemdrawPNG();
const QImage& KfTablePNG();
const QImage& KfTable1PNG();
const QImage& KfTable2PNG();

// The resources folder: "resources" beside the executable, or one level up
// (the build tree keeps the program and the tests one folder below it).
QString resourcefolder();

// For tests: use another folder and forget everything loaded so far.
void setresourcefolder(const QString& folder);
// For tests: how many files have been read from disk so far.
int resourcereads();
