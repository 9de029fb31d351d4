/*
 * Works on the session whose course is current in the course unit, comparing it with its parent,
 * which is read as a copy. The free-run search leaves its results in the namespace's shared
 * variables, while the sibling test is handed to the free-resource unit as a hook and the
 * selection's resources pile up in a shared set. Outside knowledge, such as the places already
 * taken, comes through the Services hooks, which Initialiser empties, so they have to be filled
 * after it. Position guards surround the walks that would otherwise leave another course, link or
 * partition current.
 */
#include "model/relations/WinCrsCo.h"

#include <string>

#include "framework/Crochets.h"
#include "framework/Ensemble.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinRelationCours.h"
#include "model/relations/WinRessourceLibre.h"
#include "model/repartition/WinRepar.h"
#include "model/resources/WinPartieDeClasse.h"

namespace zem::WinCrsCo {

namespace {

namespace RCR = WinRelationCoursRessource;
using TLien = TRelationCoursRessource;

const TypeDomaineHebdomadaire& Annee() { return WinDomaine::AnneeComplete; }

// Gives a copy rather than the unit's buffer, so parent and child can be held and compared side by
// side.
TCours Cours(std::uint32_t numero) {
  TCours c{};
  WinCours::Unite().CopierArticle(numero, &c);
  return c;
}

// Two week kinds share weeks (every week shares with all).
bool SemainesCommunes(std::uint8_t a, std::uint8_t b) {
  return a == WinFrequence::SemaineAB || b == WinFrequence::SemaineAB || a == b;
}

// Looking for link 0 of the genre moves the relation unit when it succeeds; the guard puts the
// position back, so callers can test genre after genre.
bool AvecLienDeGenre(std::uint32_t cours, std::uint8_t genre) {
  TGardePosition garde(RCR::Unite());
  return RCR::AllerALaNiemeRessourceDuCours(genre, cours, 0, Annee());
}

}  // namespace

// CalculerSeanceLibre compares the child's alternation with this result to tell whether the
// session has departed from its expected value. Without a current course it gives 0.
std::uint32_t AlternanceSeanceCourante() {
  const std::uint32_t c = WinCours::Unite().NumeroCourant();
  if (c == 0) return 0;
  const TCours fils = Cours(c), pere = Cours(WinRelationCours::CoursPere(c));
  if (pere.Periode == fils.Periode) return pere.Alternance;
  return WinCours::AlternanceAutomatiqueCoursCourant();
}

// Sets the flags first, then the unplaced defaults, then looks for the run. Without a current
// course it returns at once and the shared variables keep their former values.
void CalculerSeanceLibre() {
  const std::uint32_t c = WinCours::Unite().NumeroCourant();
  if (c == 0) return;
  const TCours fils = Cours(c);
  const std::uint32_t q = WinRelationCours::CoursPere(c);
  const TCours pere = Cours(q);
  // Only a first answer: it is dropped below in consultation or when the session has no teacher,
  // and may be raised by the subject or link test.
  ValeursPropres = fils.Ponderation != UniteTable::NumeroParDefautDe("PONDERATION") ||
                   fils.Alternance != AlternanceSeanceCourante();
  const bool consultation = Services.EnConsultation && Services.EnConsultation();
  ProfesseurRepete = false;
  if (!consultation) {
    TGardePosition garde(RCR::Unite());
    if (RCR::AllerALaNiemeRessourceDuCours(RCR::Professeur, c, 0, Annee())) {
      // Copied because the calls that follow work on the same relation unit, whose buffer may then
      // hold another link.
      const TLien premier = *RCR::Unite().Tampon();
      {
        // The count is taken with the parent as current course. The inner guard then brings the
        // child back, which the rest of the method relies on. The session itself is one of the
        // children counted, hence the test for more than 1.
        TGardePosition gardeCours(WinCours::Unite());
        ProfesseurRepete =
            WinCours::AllerAuCours(q) &&
            RCR::NombreCoursFilsAvecRessource(RCR::Professeur, premier.Ressource, Annee()) > 1;
      }
      if (!ValeursPropres) {
        ValeursPropres = pere.Matiere != fils.Matiere;
        if (!ValeursPropres) {
          // A second link of the session follows its first teacher link.
          ValeursPropres = RCR::RelationsDuCours(c).size() > 1;
        }
      }
    } else {
      // A session without a teacher link shows no values of its own, even if its weight or
      // alternation differs.
      ValeursPropres = false;
    }
  } else {
    ValeursPropres = false;
  }
  // Set before the early return, so that consultation, a parent without duration or an undecided
  // week kind leaves an unplaced session of length 0 rather than the previous session's run.
  SeancePlace = WinCours::PlaceNonPlace();
  SeanceDuree = 0;
  SeanceSemaine = WinFrequence::SemaineAB;
  SeanceEtat = fils.Etat;
  // The parent's week kind rules; the child's serves only when the parent's is Q. If k is still Q,
  // there is no week to search in.
  const std::uint8_t k = pere.Periode == WinFrequence::SemaineQ ? fils.Periode : pere.Periode;
  if (consultation || pere.Duree <= 0 || k == WinFrequence::SemaineQ) return;
  const auto duree = static_cast<std::size_t>(pere.Duree);
  // Index 0 is the parent's first place. Without the hook both lists stay false, and the run
  // covers the parent's whole duration.
  std::vector<bool> prisesA(duree, false), prisesB(duree, false);
  if (Services.MarquerOccupationSeance) Services.MarquerOccupationSeance(prisesA, prisesB);
  const auto libre = [&](std::size_t i, std::uint8_t semaine) {
    switch (semaine) {
      case WinFrequence::SemaineA:
        return !prisesA[i];
      case WinFrequence::SemaineB:
        return !prisesB[i];
      default:
        return !prisesA[i] && !prisesB[i];
    }
  };
  // The first usable place fixes the week kind and later places must be free in that same kind.
  // With k both weeks, A taken at 0 and B taken at 0, 1 and 3 over 4 places: place 0 is skipped,
  // place 1 opens a run in week A, places 2 and 3 extend it, giving place 1, length 3.
  for (std::size_t i = 0; i < duree; ++i) {
    if (SeanceDuree == 0) {
      std::uint8_t semaine = k;
      if (k == WinFrequence::SemaineAB) {
        if (prisesA[i] && prisesB[i]) continue;
        semaine = prisesA[i]   ? WinFrequence::SemaineB
                  : prisesB[i] ? WinFrequence::SemaineA
                               : WinFrequence::SemaineAB;
      } else if (!libre(i, k)) {
        continue;
      }
      SeancePlace = static_cast<std::int32_t>(i);
      SeanceDuree = 1;
      SeanceSemaine = semaine;
    } else if (libre(i, SeanceSemaine)) {
      ++SeanceDuree;
    } else {
      // The first run wins, even if a longer one follows.
      break;
    }
  }
}

// Stops at the first link found. The genre list leaves groups out, and rooms are tested only on
// request.
bool CoursComplexeAvecRessources(bool avecSalles) {
  const std::uint32_t pere = WinCours::Unite().NumeroCourant();
  if (pere == 0) return false;
  TGardePosition garde(WinCours::Unite());
  std::vector<std::uint32_t> cours = WinRelationCours::CoursFils(pere);
  // The parent goes into the list too, since a link held by it alone is enough.
  cours.insert(cours.begin(), pere);
  for (std::uint32_t c : cours)
    for (std::uint8_t genre : {RCR::Professeur, RCR::Classe, RCR::PartieDeClasse, RCR::Salle})
      if ((genre != RCR::Salle || avecSalles) && AvecLienDeGenre(c, genre)) return true;
  return false;
}

// Installed by Initialiser as a hook of WinRessourceLibre. A course that is not a child has no
// siblings to look at and gives false.
bool RessourceDansCoursFreres(std::uint8_t genre, std::uint32_t ressource) {
  const std::uint32_t x = WinCours::Unite().NumeroCourant();
  if (x == 0 || WinCours::ParenteCours(x) != WinCours::CoursFils) return false;
  const TCours cx = Cours(x);
  TGardePosition garde(WinCours::Unite());
  for (std::uint32_t d : WinRelationCours::CoursFils(WinRelationCours::CoursPere(x))) {
    if (d == x) continue;
    const TCours cd = Cours(d);
    // Places are half-open ranges: a course at place 4 lasting 2 holds 4 and 5, so a sibling
    // starting at 6 does not overlap it. Week kinds must also meet, or the sibling is passed over.
    if (cd.Place >= cx.Place + cx.Duree || cx.Place >= cd.Place + cd.Duree ||
        !SemainesCommunes(cd.Periode, cx.Periode))
      continue;
    if (RCR::RessourceConcerneeParCours(genre, ressource, d, Annee(), false, false, false, true))
      return true;
  }
  return false;
}

// The hooks are tested for presence before AllerAuCoursDeLaSeance is called, because that call
// makes the session's course current for the free test below. If it fails, nothing is added.
void ListerRessourcesLibresDeLaSelection(int categorie) {
  if (!Services.AllerAuCoursDeLaSeance || !Services.GenreDeCategorie ||
      !Services.RessourcesDeLaSelection || !Services.AllerAuCoursDeLaSeance())
    return;
  // Kept as an int until its range is checked: a negative genre cast to eight bits would turn into
  // a large positive one.
  const int genre = Services.GenreDeCategorie(categorie);
  if (genre < 0 || genre > 4) return;
  // The set is not emptied here, so calls for several categories add up and a resource met twice
  // is held once.
  for (std::uint32_t r : Services.RessourcesDeLaSelection(categorie))
    if (r != 0 && WinRessourceLibre::EstRessourceLibrePourCoursCourant(
                      static_cast<std::uint8_t>(genre), r, Annee()))
      RessourcesLibres.insert(r);
}

// Rebuilds the list from nothing, each partition row directly followed by the rows of its parts.
// The callbacks return false so that the walks go on to the next article.
void RemplirLignesPartitions(std::uint32_t classe) {
  CreerLignesPartitions();
  TGardePosition gardePartitions(WinPartition::Unite());
  WinPartition::ParcourirPartitionsDeLaClasse(classe, [&] {
    const TPartition p = *WinPartition::Unite().Tampon();
    const std::uint32_t partition = WinPartition::Unite().NumeroCourant();
    // The parts are gathered before any row is written, because one of them decides whether the
    // whole partition is shown.
    std::vector<std::pair<std::string, std::uint32_t>> parties;
    WinPartieDeClasse::ParcourirPartiesDeLaPartition(partition, [&] {
      parties.emplace_back(WinPartieDeClasse::Unite().Tampon()->Nom.str(),
                           WinPartieDeClasse::Unite().NumeroCourant());
      return false;
    });
    if (p.CreeParRepartition && !parties.empty()) {
      // Pairs compare by name, then by number, so the part first in name order speaks for the
      // partition. Only this partition is left out. One flagged as made by distribution but
      // without parts keeps its row.
      const auto premiere = std::min_element(parties.begin(), parties.end());
      if (WinRepar::PartieCreeeParDerniereRepartition(premiere->second)) return false;
    }
    LignesPartitions.push_back({true, {0, 1, 0, 0, 1}, partition});
    // Parts keep the order of the walk; the search for the smallest name did not sort them.
    for (const auto& [nom, partie] : parties)
      LignesPartitions.push_back({true, {0, 0, 0, 1, 0}, partie});
    return false;
  });
}

// Counts partition rows and part rows alike.
std::uint32_t NombreLignesSelectionnees() {
  std::uint32_t n = 0;
  for (const TLignePartition& l : LignesPartitions) n += l.Selection ? 1 : 0;
  return n;
}

void CreerLignesPartitions() { LignesPartitions.clear(); }

// Clearing alone keeps the vector's memory; the second call asks for it to be given back.
void DetruireLignesPartitions() {
  LignesPartitions.clear();
  LignesPartitions.shrink_to_fit();
}

// Puts every shared variable back to its starting value, so that nothing of an earlier run
// remains.
void Initialiser() {
  Crochets::Declarer("WinCrsCo::Services", "zem_model", Services,
                     {
                         ZEM_CROCHET_PROVISOIRE(TServices, EnConsultation),
                         ZEM_CROCHET(TServices, MarquerOccupationSeance, "WinCoursComplexe"),
                         ZEM_CROCHET(TServices, GenreDeCategorie, "WinCoursComplexe"),
                         ZEM_CROCHET(TServices, AllerAuCoursDeLaSeance, "WinCoursComplexe"),
                         ZEM_CROCHET(TServices, RessourcesDeLaSelection, "WinCoursComplexe"),
                     });
  SeanceEtat = WinCours::NonPlace;
  SeancePlace = WinCours::PlaceNonPlace();
  SeanceDuree = 0;
  SeanceSemaine = WinFrequence::SemaineAB;
  ProfesseurRepete = true;
  ValeursPropres = true;
  RessourcesLibres.clear();
  DetruireLignesPartitions();
  // The hooks are declared first and then emptied in place; a unit that supplies one must
  // therefore do so after this call.
  Services = {};
  WinRessourceLibre::Services.RessourceDansCoursFreres = &RessourceDansCoursFreres;
}

void Finaliser() {
  RessourcesLibres.clear();
  DetruireLignesPartitions();
  Services = {};
}

}  // namespace zem::WinCrsCo
