/*
 * Builds the set of course constraints and maps reason codes to legend keys. Each rule is created
 * with the mask of reasons it may give, and some are also tagged with the genres of resource they
 * serve, before Ajouter hands them to the set under a level number. The masks and genre sets are
 * constants worked out once, in their order of declaration, from the two small helpers above them.
 * ClesLegende stands apart from the set: it keeps no state and only turns a code, with the
 * resource's genre, into translation keys.
 */
#include "solver/placement/constraints/WinDefContraintesCours.h"

#include <initializer_list>

#include "solver/placement/constraints/WinContraintesCumuls.h"
#include "solver/placement/constraints/WinContraintesDemiJournees.h"
#include "solver/placement/constraints/WinContraintesDemiPension.h"
#include "solver/placement/constraints/WinContraintesDisponibilites.h"
#include "solver/placement/constraints/WinContraintesMatieres.h"
#include "solver/placement/constraints/WinContraintesOccupation.h"
#include "solver/placement/constraints/WinContraintesRecreation.h"
#include "solver/placement/constraints/WinContraintesSites.h"

namespace zem::WinDefContraintesCours {

namespace {

// ORs the single-reason masks together, so the order of the codes and any repeat make no
// difference; an empty list gives 0.
TRaisons Raisons(std::initializer_list<int> raisons) {
  TRaisons r = 0;
  for (int x : raisons) r |= RaisonSeule(x);
  return r;
}

// One mask serves the three occupation rules below, two at level 3 and one at level 4, so a code
// added here reaches them all.
const TRaisons Occupation = Raisons({45, 47, 48, 49});
// Shared by the two level 0 preparations and the half-board rule of level 3. It gathers the codes
// of several rules of level 3, such as 4 to 11 and 33 to 36, so a new code counted per day or
// half-day has to be weighed here as well as at its own rule.
const TRaisons DemiJournees = Raisons({4,  5,  6,  7,  8,  9,  10, 11, 15, 16, 17, 18, 19, 21, 22, 23,
                                       24, 25, 26, 27, 28, 33, 34, 35, 36, 40, 41});

// The kinds of resource a rule of levels 2 and 3 serves (the keys of the
// resource walks): the rule is inactive for any other kind, so that the
// walk of a resource does not ask it.
std::uint8_t Genres(std::initializer_list<std::uint8_t> genres) {
  std::uint8_t g = 0;
  // Each genre is a bit position: a genre of value 2 sets the bit worth 4. The result has eight
  // bits, so only values 0 to 7 survive the cast.
  for (std::uint8_t x : genres) g = static_cast<std::uint8_t>(g | 1u << x);
  return g;
}

// Sets the scope on a rule just created and returns the same pointer with its own type, so the
// call can wrap a new expression inside the lists below. A rule added without it keeps the scope
// its constructor gave it.
template <class Regle>
Regle* Pour(std::uint8_t genres, Regle* regle) {
  regle->Portee = genres;
  return regle;
}

const std::uint8_t Professeurs = Genres({GenreProfesseur});
const std::uint8_t Classes = Genres({GenreClasse, GenrePartieDeClasse});
// Parts of a class are left out here, unlike in the next set, so the hour maxima of level 3 are
// not scoped to them.
const std::uint8_t ProfesseursEtClasses = Genres({GenreProfesseur, GenreClasse});
const std::uint8_t ProfesseursEtEleves =
    Genres({GenreProfesseur, GenreClasse, GenrePartieDeClasse});

}  // namespace

std::unique_ptr<TJeuDeContraintesCours> CreerJeuDeContraintesCours(const TGeometrie& grille,
                                                                   const TModelePlacement& modele,
                                                                   const TIndexSemaines& index) {
  // The set receives the context at construction, before any rule is added.
  auto jeu = std::make_unique<TJeuDeContraintesCours>(
      std::make_unique<TContexteContraintesCours>(grille, modele, index));
  // The rules are passed as raw pointers and none is kept here after the call.
  jeu->Ajouter(0, {new TContrainteInitialisationInfosDJ(DemiJournees, nullptr, 0),
                   new TContrainteInitialisationInfosDP(DemiJournees, nullptr, 0)});
  jeu->Ajouter(1,
               {new TContrainteIndisponibilitesEtVoeuxCours(Raisons({1, 32, 42, 43}), nullptr, 0)});
  jeu->Ajouter(2, {new TContrainteIndisponibilitesEtVoeuxRessource(Raisons({2, 29, 30, 31, 44, 52}),
                                                                   nullptr, 0),
                   Pour(Classes, new TContrainteRecreation(Raisons({20}), nullptr, 0)),
                   Pour(Genres({GenrePartieDeClasse}),
                        new TContrainteRegroupementCoursDePartie(0, nullptr, 0)),
                   new TContrainteRepartitionSemaine(0, nullptr, 0)});
  // Two rules of this level appear as a pair: the hour maximum is created once for reasons 8 to 11
  // with a last argument of 0 and once for 4 to 7 with 1. The room group rule is scoped here to
  // teachers and rooms, and comes back at level 4 with no scope set.
  jeu->Ajouter(
      3,
      {new TContrainteNonSimultaneiteRessource(Occupation, nullptr, 0),
       Pour(Genres({GenreProfesseur, GenreSalle}),
            new TContrainteNonSimultaneiteGroupeDeSalles(Occupation, nullptr, 0)),
       Pour(Classes, new TContrainteRepartitionQuinzaineMemeMatiere(Raisons({3}), nullptr, 0)),
       Pour(ProfesseursEtEleves, new TContrainteDeDemiPension(DemiJournees, nullptr, 40)),
       Pour(Professeurs, new TContraintePlagesHorairesGaranties(Raisons({12}), nullptr, 12)),
       Pour(Professeurs, new TContrainteMaxDemiJourneesTravaillees(Raisons({13}), nullptr, 13)),
       Pour(ProfesseursEtEleves, new TContrainteSite(Raisons({37, 38, 39}), nullptr, 37)),
       Pour(ProfesseursEtClasses,
            new TContrainteMaxHeureRessource(Raisons({8, 9, 10, 11}), nullptr, 4, 0)),
       Pour(ProfesseursEtClasses,
            new TContrainteMaxHeureRessource(Raisons({4, 5, 6, 7}), nullptr, 4, 1)),
       Pour(Classes,
            new TContraintesMatieres(
                Raisons({14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28}), nullptr, 0)),
       Pour(Classes, new TContraintePoidsPedagogiques(Raisons({33, 34, 35, 36}), nullptr, 33, 0))});
  jeu->Ajouter(4, {new TContrainteNonSimultaneiteGroupeDeSalles(Occupation, nullptr, 0)});
  return jeu;
}

void CreerJeuDeContraintesCours(std::unique_ptr<TJeuDeContraintesCours>& jeu,
                                const TGeometrie& grille, const TModelePlacement& modele,
                                const TIndexSemaines& index) {
  // The old set is freed before the new one is built, so the two never exist together. If building
  // throws, the caller is left with a null pointer, not with the old set.
  jeu.reset();
  jeu = CreerJeuDeContraintesCours(grille, modele, index);
}

TClesLegende ClesLegende(int raison, std::uint8_t genre) {
  // A genre that is neither teacher nor room takes the class wording, which covers both classes
  // and parts of a class.
  auto deGenre = [genre](const char* professeur, const char* classe, const char* salle) {
    return genre == GenreProfesseur ? professeur : genre == GenreSalle ? salle : classe;
  };
  // The four tables share one order: day, morning, evening, morning or evening. The offset of a
  // code from the first of its range picks the entry, so reason 10 gives 10 - 8 = 2, the evening
  // key. Reordering a table would mislabel its reasons.
  static constexpr std::array<const char*, 4> MaxRessource{
      "FicLegendeDiagnosticMaxHoraireRessourceJournee",
      "FicLegendeDiagnosticMaxHoraireRessourceMatin", "FicLegendeDiagnosticMaxHoraireRessourceSoir",
      "FicLegendeDiagnosticMaxHoraireRessourceMatinOuSoir"};
  static constexpr std::array<const char*, 4> Incompatibles{
      "FicLegendeDiagnosticMatieresIncompatiblesJournee",
      "FicLegendeDiagnosticMatieresIncompatiblesMatin",
      "FicLegendeDiagnosticMatieresIncompatiblesSoir",
      "FicLegendeDiagnosticMatieresIncompatiblesMatinOuSoir"};
  static constexpr std::array<const char*, 4> MaxMatiere{
      "FicLegendeDiagnosticMaxHoraireMatiereJournee", "FicLegendeDiagnosticMaxHoraireMatiereMatin",
      "FicLegendeDiagnosticMaxHoraireMatiereSoir",
      "FicLegendeDiagnosticMaxHoraireMatiereMatinOuSoir"};
  static constexpr std::array<const char*, 4> Poids{
      "FicLegendeDiagnosticPoidsPedagogiquesJournee", "FicLegendeDiagnosticPoidsPedagogiquesMatin",
      "FicLegendeDiagnosticPoidsPedagogiquesSoir",
      "FicLegendeDiagnosticPoidsPedagogiquesMatinOuSoir"};
  // The index is not checked; the range tests below keep it between 0 and 3.
  auto de = [](const std::array<const char*, 4>& cles, int i) {
    return cles[static_cast<std::size_t>(i)];
  };
  TClesLegende l;
  const char* cle = nullptr;
  // The only range with two keys, hence the early return: the heading for weeks A and B comes
  // first, then the maximum itself. Reason 5 gives that heading and the morning key.
  if (raison >= 4 && raison <= 7) {
    l.Cles = {"FicLegendeDiagnosticMaxHoraireAB", de(MaxRessource, raison - 4)};
    return l;
  }
  if (raison >= 8 && raison <= 11) cle = de(MaxRessource, raison - 8);
  if (raison >= 15 && raison <= 18) cle = de(Incompatibles, raison - 15);
  if (raison >= 21 && raison <= 24) cle = de(MaxMatiere, raison - 21);
  // Same table as the line above: reasons 22 and 26 both give the morning key.
  if (raison >= 25 && raison <= 28) cle = de(MaxMatiere, raison - 25);
  if (raison >= 33 && raison <= 36) cle = de(Poids, raison - 33);
  // Codes already matched by a range have no case here; they reach the default, which leaves the
  // key as it was set.
  switch (raison) {
    case 1:
      cle = "FicLegendeDiagnosticVoeuCours";
      break;
    case 2:
      cle = deGenre("FicLegendeDiagnosticVoeuProf", "FicLegendeDiagnosticVoeuClasse",
                    "FicLegendeDiagnosticVoeuSalle");
      break;
    case 3:
      cle = "FicLegendeDiagnosticRepartitionQuinzaine";
      break;
    case 12:
      cle = "FicLegendeDiagnosticPlageHoraireGarantie";
      break;
    case 13:
      cle = "FicLegendeDiagnosticDemiJourneeTravaillee";
      break;
    case 14:
      cle = "FicLegendeDiagnosticSuccessionMatiere";
      break;
    case 19:
      cle = "FicLegendeDiagnosticMatieresIncompatibles2Jours";
      break;
    case 20:
      cle = "FicLegendeDiagnosticRecreation";
      break;
    case 29:
      cle = "FicLegendeDiagnosticIndispoSoupleClasse";
      break;
    case 30:
      cle = "FicLegendeDiagnosticIndispoSoupleProf";
      break;
    case 31:
      cle = "FicLegendeDiagnosticIndispoSoupleSalle";
      break;
    case 32:
      cle = "FicLegendeDiagnosticIndispoSoupleCours";
      break;
    case 37:
      cle = "FicLegendeDiagnosticSitesIncompatiblesHeureTransition";
      break;
    case 38:
      cle = "FicLegendeDiagnosticSitesIncompatiblesDureeTrajet";
      break;
    case 39:
      cle = "FicLegendeDiagnosticSitesIncompatiblesNbTransitions";
      break;
    case 40:
      cle = "FicLegendeDiagnosticDemiPensionPasDeService";
      break;
    case 41:
      cle = "FicLegendeDiagnosticDemiPensionMaximaDepasses";
      break;
    case 42:
      cle = "FicLegendeDiagnosticIndispoCours";
      break;
    case 43:
      cle = "FicLegendeDiagnosticChoixSemaineCours";
      break;
    case 44:
      cle = deGenre("FicLegendeDiagnosticIndispoProf", "FicLegendeDiagnosticIndispoClasse",
                    "FicLegendeDiagnosticIndispoSalle");
      break;
    case 48:
      cle = "FicLegendeDiagnosticOccupeVerrouilleSouple";
      break;
    case 49:
      cle = "FicLegendeDiagnosticOccupeVerrouilleDure";
      break;
    case 52:
      cle = "FicLegendeDiagnosticIndisponibiliteEtablissement";
      break;
    default:
      break;
  }
  // The second key stays null. A code with no legend, such as 45 or 47, stores null here too, so
  // both entries are then empty.
  l.Cles[0] = cle;
  return l;
}

}  // namespace zem::WinDefContraintesCours
