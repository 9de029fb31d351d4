/*
 * Fills, loads, saves and lends out one global record of four slots. The record starts as zeros,
 * then takes its values from a settings file or from defaults sized on the current base's grid. A
 * pole print fills in missing days, saves the shared planning settings, copies this record over
 * them, runs, and finally swaps both back. Those last steps share a single backup, so they must
 * run in that order and must not be nested.
 */
#include "print/plannings/ParametresPlanningsPole.h"

#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "store/OctetsFichier.h"

namespace zem::ParametresPlanningsPole {
namespace {

namespace PP = ParametresPlannings;
using T = TypeParametresPlannings;

void Remplir(TOctetsPlannings& f, std::uint8_t v) { f.fill(v); }
void Remplir(TEntiersPlannings& f, std::int32_t v) { f.fill(v); }


}  // namespace

void ParametresParDefaut(bool ZeroSeulement) {
  T& p = Parametres;
  p = T{};
  // Returning before the grid is used keeps the zeros-only result independent of the current base.
  if (ZeroSeulement) return;
  const TypeGeometrieGrille& g = WinPreference::DimensionsGrille(NetBase::BaseCourante, 0);
  p.JoursCoches.fill(1);
  // The three kinds printed, and every content of the courses left out.
  for (TOctetsPlannings* f :
       {&p.Reserve28, &p.Reserve32, &p.Reserve36, &p.SansClassesProf, &p.SansSallesProf,
        &p.SansMatieresProf, &p.SansPonderationsProf, &p.SansProfsClasse,
        &p.SansPonderationsClasse, &p.SansGroupesOuPartiesClasse, &p.SansSallesClasse,
        &p.SansMatieresClasse, &p.SansProfsSalle, &p.SansPonderationsSalle, &p.SansClassesSalle,
        &p.SansMatieresSalle, &p.SansAlternancesProf, &p.SansAlternancesClasse,
        &p.SansAlternancesSalle, &p.SansSitesProf, &p.SansSitesClasse, &p.SansSitesSalle,
        &p.SansLibelleCoursProf, &p.SansLibelleCoursClasse, &p.SansLibelleCoursSalle,
        &p.AbreviationProfsClasse, &p.AbreviationProfsSalle})
    Remplir(*f, 1);
  for (TOctetsPlannings* f :
       {&p.FondCouleur, &p.Indisponibilites, &p.DateEtHeure, &p.NumeroPage, &p.HoraireSurGrille,
        &p.HeuresEnAbscisse, &p.TousJoursSurUnePage, &p.GrilleUnique, &p.AvecContenuCours,
        &p.CoursAnnuelsSeulement, &p.PeriodeDansTitre})
    Remplir(*f, 1);
  for (TEntiersPlannings* f : {&p.NombreX, &p.NombreY, &p.GrillesParPage, &p.PremierJour,
                               &p.TailleTexteMin, &p.TailleNomsMin, &p.Reserve472, &p.Reserve488})
    Remplir(*f, 1);
  for (TEntiersPlannings* f :
       {&p.MargeGauche, &p.MargeHaut, &p.MargeDroite, &p.MargeBas, &p.Reserve440})
    Remplir(*f, 10);
  Remplir(p.Reserve264, 100);
  Remplir(p.DernierJour, g.NombreJours);
  // Places count from 0 while days count from 1: a week of 5 days of 10 places gives last day 5
  // and last place 9.
  Remplir(p.DernierePlace, g.PlacesParJour - 1);
  for (TEntiersPlannings* f :
       {&p.TailleTexte, &p.Reserve376, &p.TailleNoms, &p.RessourcesParGrille})
    Remplir(*f, 6);
  Remplir(p.LargeurTitreLignes, 20);
  for (ShortString<255>& s : p.Police) s.Assigner("Arial");
}

bool LireParametres(std::istream* Flux, const TypeVersion& VersionFichier) {
  if (!Flux) return true;
  if (Version::EstAnterieure(VersionFichier, {11})) return true;
  const bool court = Version::EstAnterieure(VersionFichier, {11, 0, 2, 1});
  const std::uint32_t n = court ? TailleAvant11021 : TailleBloc;
  std::vector<std::uint8_t> octets(TailleBloc, 0);
  // A short read leaves Parametres untouched; the section reader then resets this block and the
  // ones after it, as the stream is no longer at a block boundary.
  if (OctetsFichier::LireOctets(*Flux, octets.data(), n) != n) return false;
  PP::DecoderBloc(octets.data(), n, Parametres);
  if (court) {
    Parametres.UniquementParties.fill(0);
    Parametres.SansNomCompletParties.fill(1);
  }
  return true;
}

std::vector<std::uint8_t> Octets() {
  std::vector<std::uint8_t> octets(TailleBloc, 0);
  PP::EncoderBloc(Parametres, octets.data());
  return octets;
}

bool EcrireParametres(std::ostream* Flux) {
  if (!Flux) return true;
  const std::vector<std::uint8_t> octets = Octets();
  Flux->write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
  return static_cast<bool>(*Flux);
}

void CompleterJours() {
  const TypeInfosBase& b = WinPreference::InfosBaseCourante();
  T& p = Parametres;
  for (std::size_t k = 0; k < 4; ++k) {
    bool coche = false;
    for (int d = 1; d <= 7; ++d) coche = coche || p.Jour(d, k) != 0;
    if (coche) continue;
    // Days run from 1 to 7 but JoursOuvres is indexed from 0, hence d - 1. If the base has no
    // worked day either, the slot stays empty.
    for (int d = 1; d <= 7; ++d) p.Jour(d, k) = b.JoursOuvres[d - 1] != 0 ? 1 : 0;
  }
}

// A second save before the restore would overwrite the plannings' settings with the pole's.
void SauvegarderParametresPartages() { Sauvegarde = PP::Parametres; }
void AppliquerParametres() { PP::Parametres = Parametres; }

void RestaurerParametresPartages() {
  // The window's edits must be taken before the next line overwrites them.
  Parametres = PP::Parametres;
  PP::Parametres = Sauvegarde;
}

// Zeros fail the pole validity test, which wants sizes from 1 to 20, so a first print without
// loaded settings gets the full defaults.
void Initialiser() { ParametresParDefaut(true); }

}  // namespace zem::ParametresPlanningsPole
