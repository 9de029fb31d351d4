/*
 * Holds one state byte, four field slots and a replaceable test for the whole program. Ending an
 * entry only adds bits to the byte; the loop that runs the entry has to notice them.
 * TerminerSaisieEnCours goes through the installed test, while TerminerChampAffiche looks at the
 * slots and lets the field end itself.
 */
#include "framework/controles/Saisies.h"

namespace zem {

void IChampSaisie::Terminer(bool Valider) {
  std::uint8_t& etat = Saisies::EtatSaisie();
  if (Valider)
    etat |= Saisies::esValidee | Saisies::esParTouche | Saisies::esExterieur;
  else
    etat |= Saisies::esAnnulee;
}

namespace Saisies {

namespace {

struct TEtat {
  std::uint8_t etat = 0;
  IChampSaisie* texte = nullptr;
  IChampSaisie* nombre = nullptr;
  IChampSaisie* skinne = nullptr;
  IChampSaisie* duree = nullptr;
  TProcSaisieEnCours proc;
};

TEtat& Etat() {
  static TEtat etat;
  return etat;
}

bool OuvertEtVisible(const IChampSaisie* champ) { return champ && champ->EstVisible(); }

}  // namespace

std::uint8_t& EtatSaisie() { return Etat().etat; }

// Cancellation wins over validation: 25 (1 + 8 + 16) gives a value, 3 (1 + 2) does not.
bool SaisieValidee(std::uint8_t etat) {
  return (etat & esValidee) && !(etat & (esAnnulee | esErreur));
}

IChampSaisie*& ChampTexte() { return Etat().texte; }
IChampSaisie*& ChampNombre() { return Etat().nombre; }
IChampSaisie*& ChampSkinne() { return Etat().skinne; }
IChampSaisie*& ChampDuree() { return Etat().duree; }

bool SaisieEnCours() {
  const TEtat& e = Etat();
  return OuvertEtVisible(e.texte) || OuvertEtVisible(e.nombre) || OuvertEtVisible(e.duree) ||
         OuvertEtVisible(e.skinne);
}

bool TerminerSaisieEnCours(bool Annuler) {
  if (!ProcSaisieEnCours()) return false;
  std::uint8_t& etat = Etat().etat;
  etat |= esValidee;
  if (Annuler)
    etat |= esAnnulee;
  else
    etat |= esParTouche | esExterieur;
  return true;
}

TProcSaisieEnCours DefinirProcSaisieEnCours(TProcSaisieEnCours proc) {
  TProcSaisieEnCours precedente = std::move(Etat().proc);
  Etat().proc = std::move(proc);
  return precedente;
}

bool TerminerChampAffiche() {
  // The text field is tried before the numeric one and only the first shown is ended; the skinned
  // and duration slots are not looked at.
  for (IChampSaisie* champ : {Etat().texte, Etat().nombre}) {
    if (OuvertEtVisible(champ)) {
      champ->Terminer(true);
      return true;
    }
  }
  return false;
}

bool ProcSaisieEnCours() {
  // A copy, so the test can install another one while it runs.
  const TProcSaisieEnCours proc = Etat().proc;
  return proc && proc();
}

// Until this runs or a test is installed, TerminerSaisieEnCours answers false even with a field
// open.
void Initialiser() { Etat().proc = SaisieEnCours; }

}  // namespace Saisies
}  // namespace zem
