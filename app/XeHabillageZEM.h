#pragma once
// The skins of the application on screen: the skin file read into the skin
// data (their colour sets and their named pictures), forms and controls
// given skin data, and the dialogs defined in the dictionary by a key.
//
// The skin file is "ZEMSkin2006.skn" beside the program when there is one,
// else the one shipped inside the program; a file that cannot be read is
// told to the user and the skins keep the program's own colours.

#include <string>

class QPixmap;
class QWidget;

namespace zem {

class TApplicationZem;

namespace XeHabillageZEM {

// The skin file that is used; false, the user told, when there is none.
bool FichierHabillage(std::string& fichier);
// Reads the skin file into skin data 0 and 1; false when it is missing or
// not a skin file (the user told).
bool ChargerHabillages();
// The named picture of skin data n: the skin file's (read once), else the
// program's own; null when that skin or picture is absent.
const QPixmap* ImageHabillage(const std::string& nom, int n);
// Gives a form or control skin data n.
void HabillerControle(QWidget* controle, int n);
// Installs the routines behind the application object's skin and keyed
// dialog operations.
void Installer(TApplicationZem& application);
void Initialiser();
void Finaliser();

}  // namespace XeHabillageZEM
}  // namespace zem
