/*
 * Keeps one constant table of cursors and one shared state: the installed loader, whether loading
 * was done, and a user count. ChargerCurseurs hands the table to the loader once, then counts each
 * caller, while LibererCurseurs only lowers the count. The loader has to be installed before the
 * first ChargerCurseurs, which marks the loading as done even without one.
 */
#include "framework/Ressources.h"

namespace zem::Ressources {

namespace {

constexpr TCurseur kCurseurs[] = {
    {1, "CurseurDoubleClic"},
    {2, "CurseurClicDroit"},
    {3, "CurseurFlecheAvecPoigneeVersLeBas"},
    {4, "CurseurFlecheAvecPoigneeVersLeHaut"},
    {5, "CurseurFlecheAvecPoigneeDoubleVerticale"},
    {6, "CurseurFlecheAvecPoigneeVersLaDroite"},
    {7, "CurseurFlecheAvecPoigneeVersLaGauche"},
    {8, "CurseurFlecheAvecPoigneeDoubleHorizontale"},
    {9, "CurDeplacerFichier"},
    {10, "CurRangerFichier"},
    {11, "CurDetruireFichier"},
    {12, "CurSignalerAbsence"},
    {13, "CurSignalerRetard"},
    {14, "CurSignalerExclu"},
    {15, "CurseurSensInterdit"},
    {16, "CurseurPinceau"},
    {17, "CurseurPinceauBleu"},
    {18, "CurseurPinceauMagenta"},
    {19, "CurseurPinceauViolet"},
    {20, "CurseurPinceauBleuClair"},
    {21, "CurseurPinceauOrange"},
    {22, "CurseurPinceauRouge"},
    {23, "CurseurPinceauVert"},
    {24, "CurseurCliclong"},
};

struct TEtat {
  TChargeurCurseurs Chargeur = nullptr;
  bool Charges = false;
  int Utilisateurs = 0;
};

// A local static is ready at its first use, even from another unit's static initialisation.
TEtat& Etat() {
  static TEtat e;
  return e;
}

}  // namespace

std::span<const TCurseur> Curseurs() {
  return std::span<const TCurseur>(kCurseurs, std::size(kCurseurs));
}

TChargeurCurseurs DefinirChargeurCurseurs(TChargeurCurseurs chargeur) {
  const TChargeurCurseurs precedent = Etat().Chargeur;
  Etat().Chargeur = chargeur;
  return precedent;
}

void ChargerCurseurs() {
  TEtat& e = Etat();
  if (!e.Charges) {
    e.Charges = true;
    if (e.Chargeur) e.Chargeur(Curseurs());
  }
  ++e.Utilisateurs;
}

void LibererCurseurs() { --Etat().Utilisateurs; }

int NombreUtilisateurs() { return Etat().Utilisateurs; }

// Charges is left as it is, so cursors already loaded are not loaded again.
void Initialiser() { Etat().Utilisateurs = 0; }

}  // namespace zem::Ressources
