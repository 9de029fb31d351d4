/*
 * Turns the week grid picked in a dialog into the geometry and parameters of the current base. A
 * TChoixGrille is filled from the defaults or from the current base, edited as a detached copy,
 * then handed to AppliquerChoix, which stores the worked days and lets MettreAjourParametres
 * compute the geometry from them. CreerBaseABlanc runs that step inside the creation of a base and
 * takes its file entry back on failure. TEtatGrille separately keeps the sequences added or
 * removed at either end of the day within the limits.
 */
#include "model/relations/WinParametresGrille.h"

#include <algorithm>

#include "framework/Traduction.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinParametre.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinTrajetSite.h"
#include "model/resources/WinAffPlanning.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"
#include "store/WinOuverture.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinParametresGrille {

namespace {

const Traduction::TTexte Textes[] = {
    {"FicParametresGrilleSequences", "%d séquences"},
    {"FicParametresGrilleSequence", "%d séquence"},
    {"FicParametresGrilleAuMoinsJourOuvre",
     "La semaine doit compter au moins un jour ouvré : cochez les jours travaillés de "
     "l'établissement."},
};

bool Valide(int sequences) {
  return sequences >= SequencesMinimum && sequences <= SequencesMaximum;
}

// Gives a reference, looked up again at each call for the base then current: writing through it
// changes that base's grid at once.
TypeGeometrieGrille& Geometrie() { return WinPreference::DimensionsGrille(NetBase::BaseCourante); }

void SignalerSansJourOuvre() {
  VclDialogue::AfficherMessage(true, Traduction::Traduire("FicParametresGrilleAuMoinsJourOuvre"),
                               "", gmInformation, BoutonsDeValeur(1u << mdbOk));
}

}  // namespace

std::string LibelleSequences(int n) {
  // The singular serves 0 and 1, the plural starts at 2.
  const std::string texte = Traduction::TraduireFormat(
      n >= 2 ? "FicParametresGrilleSequences" : "FicParametresGrilleSequence", n);
  return n < 10 ? " " + texte : texte;
}

int IndiceSequences(int n) {
  // 10 sequences give item 8; 1 gives item 0 and 30 gives item 22, the last.
  return std::clamp(n - SequencesMinimum, 0, SequencesMaximum - SequencesMinimum);
}

// Inverse of PlacesParHeureDesPas; 6 places per hour has no case of its own and reaches button 0
// through the default.
int PasDesPlacesParHeure(int placesParHeure) {
  switch (placesParHeure) {
    case 1:
      return 3;
    case 2:
      return 2;
    case 4:
      return 1;
    default:
      return 0;
  }
}

void PreparerNouvelleBase() {
  // The reset comes before the grid values so that it cannot undo them. The hours set below also
  // serve a choice whose Sequences is 0, since MettreAjourParametres then keeps them.
  WinParametre::ReinitialiserParametres();
  WinDomaine::PeriodeSelectionnee = 1;
  WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
  WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
  WinDomaine::SemainesCloturees.fill(TypeDomaineHebdomadaire{});
  Geometrie().NombreHeures = SequencesNouvelleBase;
  Geometrie().PlacesParHeure = PlacesParHeureNouvelleBase;
}

bool PreparerConversion(const std::string& fichier) {
  WinBase::CreerNetBase();
  return WinFichier::LireEnteteBase(fichier);
}

std::string TChoixGrille::NomDuJour(int indice, bool nomLong) const {
  if (indice < 0 || indice > 6) return std::string();
  const int jour = WinJoursOuvres::JourDeLIndice(PremierJour, indice);
  return nomLong ? WinParametre::NomJourLong(jour) : WinParametre::NomJourCourt(jour);
}

int TChoixGrille::NombreJoursOuvres() const {
  return static_cast<int>(std::count_if(std::begin(JoursOuvres), std::end(JoursOuvres),
                                        [](std::uint8_t j) { return j != 0; }));
}

TChoixGrille ChoixNouvelleBase() {
  TChoixGrille c;
  c.PremierJour = WinPreference::PremierJourParDefaut;
  // The first day must already be set here, as the default worked flags are asked for that day.
  WinPreference::JoursOuvresParDefaut(c.JoursOuvres, c.PremierJour);
  c.PlacesParHeure = PlacesParHeureNouvelleBase;
  c.Sequences = SequencesNouvelleBase;
  return c;
}

TChoixGrille ChoixBaseCourante() {
  const TypeInfosBase& p = WinPreference::InfosBaseCourante();
  TChoixGrille c;
  c.PremierJour = p.PremierJourDeLaSemaine;
  std::copy(std::begin(p.JoursOuvres), std::end(p.JoursOuvres), c.JoursOuvres);
  c.PlacesParHeure = Geometrie().PlacesParHeure;
  c.Sequences = Geometrie().NombreHeures;
  return c;
}

void ChoisirPremierJour(TChoixGrille& choix, int indice) {
  if (indice < 0 || indice > 6) return;
  // With Monday first, index 2 makes Wednesday the first day; flags set for indexes 0 to 5 then
  // mean Wednesday to Monday instead of Monday to Saturday.
  choix.PremierJour = WinJoursOuvres::JourDeLIndice(choix.PremierJour, indice);
}

bool InverserJourOuvre(TChoixGrille& choix, int indice) {
  // Index 0 is refused, so a choice whose first day is worked cannot lose its last worked day
  // here.
  if (indice < 1 || indice > 6) return false;
  std::uint8_t& jour = choix.JoursOuvres[indice];
  jour = jour ? 0 : 1;
  return true;
}

bool AppliquerChoix(const TChoixGrille& choix, bool nouvelleBase) {
  if (nouvelleBase) PreparerNouvelleBase();
  TypeInfosBase& p = WinPreference::InfosBaseCourante();
  p.PremierJourDeLaSemaine = choix.PremierJour;
  // The flags must be in the parameters before the next call, which counts the worked days there
  // and not in the choice.
  std::copy(std::begin(choix.JoursOuvres), std::end(choix.JoursOuvres), p.JoursOuvres);
  const bool ecrit = MettreAjourParametres(choix.PlacesParHeure, choix.Sequences);
  // A new base's hours are named "1", "2"... and shown, one for each hour
  // of its day.
  if (nouvelleBase) {
    WinTrajetSite::AllouerSequences();
    WinTrajetSite::InitialiserSequences();
  }
  return ecrit;
}

// A negative shift counts as 0. Example: 10 initial sequences, 5 removed at the start and 15 added
// at the end make 20. Setting the start to 0 gives 25, still 25 after the fallback, so the end
// goes back to 0 too and the day has 10.
void TEtatGrille::FixerDecalageDebut(int n) {
  DecalageDebut = std::max(0, n);
  if (Valide(NombreDeSequences())) return;
  DecalageDebut = 0;
  // The other end applied again, once: a grid that is already out of range
  // is left with both ends at 0 (every end's list then offers 0 only).
  if (!Valide(NombreDeSequences())) DecalageFin = 0;
}

void TEtatGrille::FixerDecalageFin(int n) {
  DecalageFin = std::max(0, n);
  if (Valide(NombreDeSequences())) return;
  DecalageFin = 0;
  if (!Valide(NombreDeSequences())) DecalageDebut = 0;
}

int TEtatGrille::DecalageMaximalDebut() const {
  const int autre = SigneFin * DecalageFin;
  // `autre` is the signed effect of the other end. With 10 initial sequences and 3 removed at the
  // end it is -3: up to 24 - 10 + 3 = 17 can be added, or -3 + 10 - 2 = 5 removed. A sign of 0
  // takes the removal formula.
  return std::max(0, SigneDebut > 0 ? SequencesMaximum - SequencesInitiales - autre
                                    : autre + SequencesInitiales - SequencesMinimum);
}

int TEtatGrille::DecalageMaximalFin() const {
  const int autre = SigneDebut * DecalageDebut;
  return std::max(0, SigneFin > 0 ? SequencesMaximum - SequencesInitiales - autre
                                  : autre + SequencesInitiales - SequencesMinimum);
}

bool MettreAjourParametres(int placesParHeure, int sequences) {
  TypeGeometrieGrille& g = Geometrie();
  TypeInfosBase& p = WinPreference::InfosBaseCourante();
  g.PlacesParHeure = placesParHeure;
  if (sequences > 0) g.NombreHeures = sequences;
  g.NombreJours = static_cast<std::int32_t>(std::count_if(
      std::begin(p.JoursOuvres), std::end(p.JoursOuvres), [](std::uint8_t j) { return j != 0; }));
  bool ecrit = false;
  if (g.NombreJours == 0) {
    SignalerSansJourOuvre();
  } else {
    // The third value is the places of a day: 10 hours of 2 places ask for 20. The result replaces
    // the whole geometry, so the parameters below are read back from it and agree with it.
    g = WinOuverture::CalculerGeometrie(
        {g.NombreJours, g.NombreHeures, g.NombreHeures * g.PlacesParHeure});
    WinOuverture::PlacesParHeure = g.PlacesParHeure;
    p.PlacesParJour = g.PlacesParJour;
    p.JoursParSemaine = g.NombreJours;
    p.HeuresParJour = g.NombreHeures;
    p.PlacesParHeure = g.PlacesParHeure;
    p.PlacesParSemaine = g.PlacesParSemaine;
    ecrit = true;
  }
  WinPreference::DimensionsGrille(NetBase::BaseCourante, 1) = g;
  // The day ranges of the occupation planning follow the new grid.
  if (ecrit) WinAffPlanning::InitialiserJoursPlanning();
  return ecrit;
}

bool CreerBaseABlanc(const TChoixGrille& choix, bool nouvelleBase) {
  // Tested before a file entry is added, so that this refusal changes nothing. It also ensures
  // that AppliquerChoix, whose answer the callback below drops, finds a worked day.
  if (choix.NombreJoursOuvres() == 0) {
    SignalerSansJourOuvre();
    return false;
  }
  TMultiFichier& fichiers = MultiFichier::FichiersZEM();
  fichiers.AjouterFichier();
  if (!WinFichier::NouvelleBase(&WinBase::PreparerTables,
                                [&] { AppliquerChoix(choix, nouvelleBase); })) {
    // The entry added above is the last one, hence the index of the count less one.
    fichiers.SupprimerFichier(fichiers.NombreFichiers() - 1);
    return false;
  }
  Noyau::TraiterMessages();
  fichiers.SetCharge(NetBase::BaseCourante, true);
  BaseCreee = true;
  return true;
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  BaseCreee = false;
  ParametrageAbandonne = false;
}

}  // namespace zem::WinParametresGrille
