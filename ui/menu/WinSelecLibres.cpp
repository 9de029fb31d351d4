// The resources free for the selected courses (the relative lists of kinds 2
// to 6) and the classes and parts that may join a group (kind 7): for each
// resource, the courses that accept it at their places over their weeks, or
// accept it breaking only the constraints the user tolerates.

#include <algorithm>
#include <memory>

#include "app/noyau/WinAffichage.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationSalles.h"
#include "model/relations/WinRessourceLibre.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinParcoursRessource.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "solver/base/PlacementManuelBase.h"
#include "solver/modele/Semaines.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "ui/courses/WinCreationCours.h"
#include "ui/grids/extraction/WinExtra.h"
#include "ui/menu/WinSelec.h"

namespace zem::WinSelec {

namespace {

namespace RCR = WinRelationCoursRessource;
using TSemaines = TypeDomaineHebdomadaire;


// The buffer follows the course table, so it describes whichever course the table was last moved
// to. Read it after AllerA or inside a walk, and copy it before calls that may move the table.
TCours& Crs() { return *WinCours::Unite().Tampon(); }
const TSemaines& Affichees() { return WinDomaine::SemainesSelectionnees; }

// The course selection the resources are chosen for: while a course is
// being created, its own; otherwise the course sheet's.
TSelectionCours& SelectionEnUsage() {
  return EnCreation() ? WinCreationCours::Selection() : WinRubri::SelectionCourante();
}

// The selected courses (those of the group for kind 7).
std::vector<std::uint32_t> CoursSelectionnes(const TSelection& s) {
  // For kind 7, RemplirComposantes must have filled CoursDuGroupe beforehand; an empty list here
  // means no course is tested at all.
  if (s.Genre == Composantes) return s.CoursDuGroupe;
  const TListeNumeros& l = SelectionEnUsage().Cours;
  std::vector<std::uint32_t> r;
  // The number list is indexed from 1 to Nombre inclusive.
  for (std::uint32_t i = 1; i <= l.Nombre; ++i) r.push_back(l.Valeur(i));
  return r;
}

// The resource being replaced, as its kind and number; empty when the service is not installed or
// reports none.
std::optional<std::pair<std::uint8_t, std::uint32_t>> Remplacee() {
  return Services.RessourceRemplacee ? Services.RessourceRemplacee() : std::nullopt;
}

// The weeks of a course's week kind.
TSemaines SemainesDuType(std::uint8_t periode) {
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  switch (periode) {
    case WinFrequence::SemaineA:
      return infos.SemainesQ1;
    case WinFrequence::SemaineB:
      return infos.SemainesQ2;
    default:
      return WinDomaine::AnneeComplete;
  }
}

// The engine's copy of the base that judges the placed courses, kept while
// it still stands for the base (a pop-up asks it for every line).
struct TMoteurSelection {
  std::unique_ptr<TPlacementManuel> Moteur;
  // The base the engine was built for, compared with the current one at each use.
  std::int32_t Base = 0;
};
TMoteurSelection& MoteurSelection() {
  static TMoteurSelection m;
  return m;
}

// Builds the engine on first use, and again when the current base has changed or the engine says
// it is out of date. The reference returned holds until the next rebuild or OublierMoteur, so do
// not keep it.
TPlacementManuel& Moteur() {
  TMoteurSelection& m = MoteurSelection();
  if (!m.Moteur || m.Base != NetBase::BaseCourante || !m.Moteur->AJour()) {
    // The old engine is freed before the new one is built, so that two copies of the base never
    // stand in memory together.
    m.Moteur.reset();
    m.Moteur = std::make_unique<TPlacementManuel>();
    m.Base = NetBase::BaseCourante;
  }
  return *m.Moteur;
}

// The current placed course at its place over the weeks, the resource
// added, as the engine's rules judge it: refused when a course of the
// resource (or of a class or part sharing its students) is in the way; the
// other rules it would break are its broken codes.
bool EvaluationMoteur(std::uint8_t genre, std::uint32_t ressource, const TSemaines& semaines,
                      TContraintes& enfreintes) {
  // A bit mask with one bit per broken rule: with bits 3 and 10 set, codes 3 and 10 are added to
  // enfreintes.
  TRaisons violees = 0;
  const bool conflit = Moteur().ConflitAjoutRessource(WinCours::Unite().NumeroCourant(), genre,
                                                      ressource, violees,
                                                      Hebdo::DepuisDomaine(semaines));
  // The codes are reported whether or not there is a conflict; the return value speaks of the
  // conflict alone, and the caller weighs the codes against what is tolerated.
  for (int r = 0; r <= 55; ++r)
    if ((violees & RaisonSeule(r)) != 0) enfreintes.Inclure(r);
  return !conflit;
}

// The current course accepts the resource over the weeks.
bool TesterCours(std::uint8_t genreSelection, std::uint8_t genre, std::uint32_t ressource,
                 const TSemaines& semaines, bool unSeulCours, TContraintes& enfreintes) {
  // A copy rather than a reference, so that the tests below keep the values of this course even if
  // a call moves the table's buffer.
  const TCours c = Crs();
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  const TGenreRessource g = GenreDe(genre);
  const std::int32_t occurrences = WinRessource::NombreDOccurencesRessource(g, ressource);
  // A course that is not a teaching one accepts every resource, and no code is reported for it.
  if (c.StatutCours != WinCours::Enseignement) return true;
  // A course tied to a parent or to children refuses a teacher of several occurrences.
  if (c.Parente != WinCours::CoursSimple && g == TGenreRessource::Professeur && occurrences > 1)
    return false;
  if (WinCours::EstPlace(c.Etat)) {
    // A group that already concerns the placed course over these weeks is refused before any
    // occupancy is looked at.
    if (g == TGenreRessource::Groupe &&
        RCR::RessourceConcerneeParCours(genre, ressource, cours, semaines, true, false, true, true))
      return false;
    // The engine is asked for a single course, for the components of a group, and for rooms that
    // have several occurrences or belong to a room group. The remaining cases use the plain
    // occupancy below, which reports no broken code.
    const bool evaluer = unSeulCours || genreSelection == Composantes ||
                         (g == TGenreRessource::Salle &&
                          (occurrences > 1 ||
                           WinRelationSalles::GroupeDeSallesDeLaSalle(ressource) != 0));
    if (evaluer) return EvaluationMoteur(genre, ressource, semaines, enfreintes);
    // Several courses: the occupancy of the resource and of the resources
    // linked to it at the course's places.
    return WinRessourceLibre::RessourceLibreSurPlaces(genre, ressource, c.Periode, cours, semaines,
                                                      c.Duree, WinCours::PlaceCoursCourant());
  }
  // A course off the grid: an occurrence left, or not linked yet.
  if (occurrences > 1) {
    // The largest number of links must stay under the limit. With 3 occurrences, 2 links are
    // accepted and 3 refused; if the room tested is itself the one being replaced, the limit
    // becomes 4 and 3 links pass, since its own link will be given up.
    std::int32_t limite = occurrences;
    if (const auto r = Remplacee();
        r && ((g == TGenreRessource::Professeur && r->first == GenreProfesseur) ||
              (g == TGenreRessource::Salle && r->first == GenreSalle && r->second == ressource)))
      ++limite;
    return static_cast<std::int32_t>(RCR::NombreMaxLiensRessourceCours(
               genre, ressource, cours, semaines, false)) < limite;
  }
  // The weeks still to be taken; they shrink only for groups, classes and parts, so the room test
  // further down sees the full weeks.
  TSemaines reste = semaines;
  if (g == TGenreRessource::Groupe || g == TGenreRessource::Classe ||
      g == TGenreRessource::PartieDeClasse) {
    if (RCR::RessourceConcerneeParCours(genre, ressource, cours, semaines, true, false, true,
                                        true)) {
      // A partial link does not refuse the resource. If it is asked for weeks 1 to 10 and already
      // linked over 1 to 4, weeks 5 to 10 remain; it is refused if nothing remains, or if the
      // course still concerns it over the remainder.
      reste -= RCR::SemainesRessourceDansCours(genre, ressource, cours, semaines);
      if (reste.Vide() ||
          RCR::RessourceConcerneeParCours(genre, ressource, cours, reste, true, false, true, true))
        return false;
    }
  } else if (RCR::RessourceDansCours(genre, ressource, cours, semaines, true, true)) {
    // Teachers and rooms of one occurrence have no such remainder: being in the course over these
    // weeks is enough to refuse them.
    return false;
  }
  if (g == TGenreRessource::Salle) {
    // Every enclosing room group keeps a room free.
    std::uint32_t groupe = WinRelationSalles::GroupeDeSallesDeLaSalle(ressource);
    // The groups already climbed; without this list, room groups that enclose one another in a
    // loop would keep the climb from ending.
    std::vector<std::uint32_t> vus;
    while (groupe != 0 && std::find(vus.begin(), vus.end(), groupe) == vus.end()) {
      vus.push_back(groupe);
      // The group must have strictly fewer links than occurrences: with 4 occurrences, 3 links
      // leave a room and 4 refuse it. One full group anywhere up the chain refuses the room.
      if (static_cast<std::int32_t>(
              RCR::NombreMaxLiensRessourceCours(GenreSalle, groupe, cours, reste, true)) >=
          WinRessource::NombreDOccurencesRessource(TGenreRessource::Salle, groupe))
        return false;
      groupe = WinRelationSalles::GroupeDeSallesDeLaSalle(groupe);
    }
  }
  return true;
}

// The weeks of a course: those it holds when placed, those it is to take
// otherwise (a course off the grid holds no week).
TSemaines SemainesDuCours(std::uint32_t cours) {
  TCours c{};
  // A course that cannot be read gives an empty domain, which RessourceRetenue treats as having no
  // week left.
  if (!WinCours::Unite().CopierArticle(cours, &c)) return {};
  return WinCours::EstPlace(c.Etat) ? c.DomaineCours : c.DomainePotentiel;
}

// The only-extracted filter of a retained resource.
bool PasseExtraits(const TSelection& s, std::uint8_t genre, std::uint32_t ressource) {
  // Without the option everything passes. With it, parts pass without being looked up, and so do
  // teachers of several occurrences when OptionAppelant is set; the others must be in the
  // extraction.
  if (!s.Reglages()[OptionExtraits]) return true;
  const TGenreRessource g = GenreDe(genre);
  if (g == TGenreRessource::Professeur && s.Reglages()[OptionAppelant] &&
      WinRessource::NombreDOccurencesRessource(g, ressource) > 1)
    return true;
  if (g == TGenreRessource::PartieDeClasse) return true;
  TUniteTable* u = WinRessource::UniteRessource(g);
  if (!u) return false;
  // Asking about the extraction needs the table to be on the resource, so the caller's position is
  // guarded around the move.
  TGardePosition garde(*u);
  return u->AllerA(ressource) && WinExtra::EstRessourceCouranteExtraite(g);
}

// The resource is that one, or clashes with it (a class with its parts, a
// group with its components, a room with its room group).
bool MemeOuChevauchante(TGenreRessource gn, std::uint32_t n, TGenreRessource g, std::uint32_t ressource) {
  // Kinds that cannot be compared are ruled out first, so that the overlap test is asked only of
  // kinds it can relate.
  return (gn == g && n == ressource) ||
         (!WinRessource::GenresIncomparables(gn, g) &&
          WinRessource::RessourcesSeChevauchent(gn, n, g, ressource));
}

// The resource is one of the nodes of the selection, or clashes with one;
// in the extraction, one of the resources its criteria already hold.
bool DansLesNoeuds(std::uint8_t genre, std::uint32_t ressource) {
  const TGenreRessource g = GenreDe(genre);
  // In the extraction there is no node tree to walk: the criteria's resources are compared
  // instead, leaving aside the default number of each kind.
  if (Contexte() == ContexteExtraction) {
    for (const auto& [gn, n] : WinExtra::RessourcesExtraction())
      if (n != WinRessource::NumeroRessourceParDefaut(gn) && MemeOuChevauchante(gn, n, g, ressource))
        return true;
    return false;
  }
  bool trouve = false;
  TSelectionCours& selection = SelectionEnUsage();
  WinRubri::ParcourirNoeuds(
      selection.Noeuds.get(),
      [&](TNoeudSelection& noeud, void*) {
        // Nodes without a number and subject nodes cannot clash with a resource.
        if (noeud.Numero == 0 || noeud.Categorie == WinRubri::CategorieMatiere) return false;
        // This value is overwritten at each compared node, so the answer relies on the walk
        // stopping as soon as the visitor returns true.
        trouve = MemeOuChevauchante(GenreDe(WinRubri::GenreDeCategorie(noeud.Categorie)),
                                    static_cast<std::uint32_t>(noeud.Numero), g, ressource);
        return trouve;
      },
      nullptr);
  return trouve;
}

}  // namespace

// Frees the engine; the next evaluation of a placed course that needs it builds a new one.
void OublierMoteur() { MoteurSelection().Moteur.reset(); }

// Decides whether a resource is offered, going from the cheapest refusals to the test of each
// course. On return enfreintes holds the union of the codes met on the tested courses, and stays
// empty when the answer came earlier.
bool RessourceRetenue(TSelection& s, std::uint8_t genre, std::uint32_t ressource,
                      TContraintes& enfreintes) {
  enfreintes = {};
  const TGenreRessource g = GenreDe(genre);
  // The default teacher stands for the absence of a teacher and is not offered as a resource;
  // undesignated teachers are turned away just below.
  if (g == TGenreRessource::Professeur &&
      ressource == WinProfesseur::Unite().NumeroParDefaut())
    return false;
  if (g == TGenreRessource::Professeur && WinProfesseur::Unite().Handle()) {
    TGardePosition garde(WinProfesseur::Unite());
    if (WinProfesseur::Unite().AllerA(ressource) && WinProfesseur::EstProfesseurNonDesigne())
      return false;
  }
  const std::uint8_t contexte = Contexte();
  // While extracting or creating a course there is no existing course to test, so only the nodes
  // already chosen and the extraction filter decide. Kind 7 skips this, as it works on the group's
  // courses whatever the context.
  if (s.Genre != Composantes && contexte != ContexteSelection) {
    if (contexte == ContexteExtraction || EnCreation())
      return !DansLesNoeuds(genre, ressource) && PasseExtraits(s, genre, ressource);
  }
  const std::vector<std::uint32_t> cours = CoursSelectionnes(s);
  const bool unSeul = cours.size() == 1;
  TGardePosition garde(WinCours::Unite());
  const auto remplacee = Remplacee();
  TSemaines semaines;
  // The components of a group are judged over the displayed weeks as they are, without the
  // narrowing and the already-linked test below.
  if (s.Genre == Composantes) {
    semaines = Affichees();
  } else {
    // Groups, classes and parts come with weeks of their own; teachers and rooms take the weeks of
    // the single course among those displayed, or all the displayed weeks for several courses.
    if (g == TGenreRessource::Groupe || g == TGenreRessource::Classe ||
        g == TGenreRessource::PartieDeClasse)
      semaines = WinExtra::SemainesCourantesRessource(g, ressource);
    else if (unSeul)
      semaines = SemainesDuCours(cours[0]) * Affichees();
    else
      semaines = Affichees();
    if (unSeul) {
      // A replaced resource of one occurrence hands over only the weeks it holds in the course: if
      // it is there over weeks 5 to 8, the newcomer is tested over those weeks alone.
      if (remplacee && WinRessource::NombreDOccurencesRessource(GenreDe(remplacee->first),
                                                                remplacee->second) <= 1) {
        const TSemaines dans =
            RCR::SemainesRessourceDansCours(remplacee->first, remplacee->second, cours[0], semaines);
        if (!dans.Vide()) semaines = dans;
      }
      // A resource of several occurrences may take the course again, its
      // occurrences are counted by the test of the course.
      if (WinRessource::NombreDOccurencesRessource(g, ressource) <= 1 &&
          (RCR::RessourceConcerneeParCours(genre, ressource, cours[0], WinDomaine::AnneeComplete,
                                           false, false, true, true) ||
           DansLesNoeuds(genre, ressource)))
        return false;
    }
    // Holidays are removed only from the complete year; a narrower choice of weeks is tested
    // exactly as it stands.
    if (semaines == WinDomaine::AnneeComplete)
      semaines -= WinPreference::InfosBaseCourante().SemainesFeriees;
    // No week left: a single course cannot take the resource; several
    // courses are still tested each, their links and occurrences looked at.
    if (semaines.Vide() && unSeul) return false;
  }
  std::size_t acceptent = 0;
  for (const std::uint32_t n : cours) {
    if (!WinCours::Unite().AllerA(n)) continue;
    // Only the courses that hold the replaced resource can receive its successor.
    if (remplacee && !RCR::RessourceDansCours(remplacee->first, remplacee->second, n,
                                              WinDomaine::AnneeComplete, true, true))
      continue;
    // No week left to test: each course is tested over its own weeks.
    TSemaines w = semaines.Vide() ? SemainesDuCours(n) : semaines;
    // The weeks narrow step by step. From weeks 1 to 20, a placed course holding 5 to 30 leaves 5
    // to 20; if the replaced resource is there over 10 to 12, only those three are tested.
    if (WinCours::EstPlace(Crs().Etat)) w *= Crs().DomaineCours;
    if (remplacee) {
      const TSemaines dans = RCR::SemainesRessourceDansCours(remplacee->first, remplacee->second,
                                                             n, WinDomaine::AnneeComplete);
      if (!dans.Vide()) w *= dans;
    }
    TContraintes codes;
    if (TesterCours(s.Genre, genre, ressource, w, unSeul, codes)) ++acceptent;
    // The codes of a course that refuses are merged too, so one code that is not tolerated
    // discards the resource even if other courses accept it.
    enfreintes += codes;
  }
  const std::uint8_t noyau = s.Genre == Composantes ? Composantes : s.Genre;
  if (!enfreintes.Inclus(ContraintesTolerees(noyau))) return false;
  const bool toutes = s.Genre == Composantes || s.Reglages()[OptionToutePeriode] != 0;
  // With 3 courses of which 2 accept, the resource is refused when all must accept and kept when
  // one is enough. An empty course list refuses nothing here.
  if (!cours.empty() && (toutes ? acceptent != cours.size() : acceptent == 0)) return false;
  return PasseExtraits(s, genre, ressource);
}

// Returns true when the current course refuses the resource, and also when there is no current
// course. The codes are handed back without being compared with the tolerated ones, so the caller
// must do that itself.
bool ConflitRessourceCours(std::uint8_t genre, std::uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                           TContraintes& enfreintes) {
  enfreintes = {};
  if (WinCours::Unite().NumeroCourant() == 0) return true;
  TGardePosition garde(WinCours::Unite());
  return !TesterCours(SelectionDuGenre(genre), genre, ressource, semaines, true, enfreintes);
}

// The seats still to be found: students less the places of the rooms already there, never below
// zero. Two classes of 30 and 24 with a room of 40 leave 14. RemplirRelatif compares each room's
// capacity with this number.
std::int32_t EffectifASieger(const TSelection& s) {
  if (Contexte() == ContexteExtraction) return 0;
  std::int32_t besoin = 0;
  if (EnCreation()) {
    WinRubri::ParcourirNoeuds(
        SelectionEnUsage().Noeuds.get(),
        [&](TNoeudSelection& noeud, void*) {
          if (noeud.Numero == 0) return false;
          const auto n = static_cast<std::uint32_t>(noeud.Numero);
          const TGenreRessource g = GenreDe(WinRubri::GenreDeCategorie(noeud.Categorie));
          // Rooms already chosen reduce the need, subjects and teachers leave it unchanged, and
          // the other nodes add their students.
          if (noeud.Categorie == WinRubri::CategorieSalle)
            besoin -= WinSalle::Unite().Valeur(n, &TSalle::Capacite);
          else if (noeud.Categorie != WinRubri::CategorieMatiere &&
                   noeud.Categorie != WinRubri::CategorieProfesseur)
            besoin += static_cast<std::int32_t>(WinEffectif::EffectifRessource(g, n));
          return false;
        },
        nullptr);
    return std::max(0, besoin);
  }
  const auto remplacee = Remplacee();
  TGardePosition garde(WinCours::Unite());
  for (const std::uint32_t n : CoursSelectionnes(s)) {
    if (remplacee && !RCR::RessourceDansCours(remplacee->first, remplacee->second, n,
                                              WinDomaine::AnneeComplete, true, true))
      continue;
    std::int32_t b = 0;
    RCR::ParcourirRessourcesDuCours(
        n,
        [&](TInfosRessourceParcourue& r) {
          // Only classes and parts count for students here; an entry of another kind adds none.
          if (r.Genre == TGenreRessource::Classe || r.Genre == TGenreRessource::PartieDeClasse)
            b += static_cast<std::int32_t>(WinEffectif::EffectifRessource(r.Genre, r.Numero));
          // The room being replaced is not deducted, because its places go away with it.
          if (r.Genre == TGenreRessource::Salle &&
              !(remplacee && remplacee->first == GenreSalle && remplacee->second == r.Numero))
            b -= WinSalle::Unite().Valeur(r.Numero, &TSalle::Capacite);
          return false;
        },
        nullptr, false, false, false, Affichees());
    // The neediest course sets the figure; the needs of several courses are not added up.
    besoin = std::max(besoin, b);
  }
  return std::max(0, besoin);
}

namespace {

// The calendar of a class, part or group agrees with the selection's.
bool CalendrierValide(std::uint8_t genre, std::uint32_t ressource,
                      const std::vector<std::uint32_t>& cours) {
  const TGenreRessource g = GenreDe(genre);
  if (g == TGenreRessource::Professeur || g == TGenreRessource::Salle ||
      Contexte() == ContexteExtraction)
    return true;
  const std::uint32_t rang = WinExtra::RangCalendrierRessource(g, ressource);
  // A resource of rank 0, or a base with fewer than two calendars, leaves nothing to compare.
  if (rang == 0 || WinCalendrier::NombreDeCalendriers() < 2) return true;
  if (cours.empty()) return true;
  const auto compatible = [&](std::uint32_t n) {
    const std::uint32_t rc = WinCours::RangCalendrierCours(n);
    if (rc == 0 || rc == rang) return true;
    // Another calendar only while the whole year is shown and it covers the course.
    const TSemaines potentiel = WinCours::Unite().Valeur(n, &TCours::DomainePotentiel);
    // Both conditions are needed: with a shorter display, a resource of another calendar is
    // refused even if its weeks cover the course.
    return Affichees() == WinDomaine::AnneeComplete &&
           potentiel.Inclus(WinExtra::SemainesCourantesRessource(g, ressource));
  };
  // A single course must be compatible itself. Several courses are compared only if they share one
  // calendar, and then one compatible course is enough; courses of ranks 1 and 2 together let any
  // calendar through.
  if (cours.size() == 1) return compatible(cours[0]);
  const std::uint32_t premier = WinCours::RangCalendrierCours(cours[0]);
  if (std::any_of(cours.begin(), cours.end(),
                  [premier](std::uint32_t n) { return WinCours::RangCalendrierCours(n) != premier; }))
    return true;
  return std::any_of(cours.begin(), cours.end(), compatible);
}

// The free occurrences of a room of several on the course selection.
std::uint32_t OccurrencesLibres(std::uint32_t salle, const std::vector<std::uint32_t>& cours) {
  const std::int32_t occurrences =
      WinRessource::NombreDOccurencesRessource(TGenreRessource::Salle, salle);
  // A room of one occurrence has already been judged by RessourceRetenue, so it counts as one
  // without looking at the courses.
  if (occurrences < 2) return 1;
  const auto remplacee = Remplacee();
  const bool estRemplacee = remplacee && remplacee->first == GenreSalle && remplacee->second == salle;
  std::int32_t meilleur = 0;
  TGardePosition garde(WinCours::Unite());
  for (const std::uint32_t n : cours) {
    if (!WinCours::Unite().AllerA(n)) continue;
    if (!WinCours::EstPlace(Crs().Etat)) {
      // Off the grid there is no place to look at, so the links over the whole year are counted: 5
      // occurrences with at most 2 links leave 3. The result keeps the best course, not the sum.
      meilleur = std::max(meilleur, occurrences - static_cast<std::int32_t>(
                                                      RCR::NombreMaxLiensRessourceCours(
                                                          GenreSalle, salle, n,
                                                          WinDomaine::AnneeComplete, false)));
      continue;
    }
    // Minus one means unknown: if neither service is installed, the course brings no figure of its
    // own.
    std::int32_t libres = -1;
    if (Services.OccurrencesLibresSalle) {
      libres = Services.OccurrencesLibresSalle(salle);
    } else if (WinRessourceLibre::Services.OccupationAnnuelle) {
      // The counts of the annual grid at the course's places.
      const TCours c = Crs();
      // Only the weeks the course holds within its week kind are counted, so a course of SemaineA
      // ignores what the room does outside SemainesQ1.
      const TSemaines w = c.DomaineCours * SemainesDuType(c.Periode);
      const auto grille = WinRessourceLibre::Services.OccupationAnnuelle(GenreSalle, salle, w);
      std::int32_t pris = 0;
      const std::int32_t debut = WinCours::PlaceCoursCourant();
      // The busiest cell decides, over the Duree places from the start and the 52 weeks. With 4
      // occurrences and cells counting 1, 3 and 2, 3 are taken and 1 is free.
      for (std::int32_t p = debut; p < debut + c.Duree; ++p)
        for (int semaine = 1; semaine <= 52; ++semaine)
          if (w.Contient(semaine))
            pris = std::max(pris, static_cast<std::int32_t>(Cellule::Valeur(grille(semaine, p))));
      libres = occurrences - pris;
    }
    if (libres >= 0) meilleur = std::max(meilleur, libres);
    if (estRemplacee) ++meilleur;
  }
  return static_cast<std::uint32_t>(std::max(0, meilleur));
}

}  // namespace

// Fills the list for kinds 2 to 6: gathers the numbers, keeps those that pass RessourceRetenue and
// CalendrierValide, then completes each line. Work group 7 hands the filling to its own service
// and adds only the default line.
void RemplirRelatif(TSelection& s) {
  if (WinAffichage::GroupeDeTravailCourant == 7) {
    if (Services.RemplirConseils) Services.RemplirConseils(s);
    AjouterLigneParDefaut(s);
    return;
  }
  const std::uint8_t genre = GenreDeLaSelection(s.Genre);
  const TGenreRessource g = GenreDe(genre);
  TUniteTable* u = WinRessource::UniteRessource(g);
  // Without an open table the list is left as it was, without even the default line.
  if (!u || !u->Handle()) return;
  const std::vector<std::uint32_t> cours = CoursSelectionnes(s);
  const bool surSelection = Contexte() == ContexteSelection;
  const std::int32_t effectif = g == TGenreRessource::Salle ? EffectifASieger(s) : 0;
  std::vector<std::uint32_t> sitesIncompatibles;
  if (g == TGenreRessource::Salle && surSelection && Services.SitesIncompatibles)
    sitesIncompatibles = Services.SitesIncompatibles();
  const bool sites = WinPreference::InfosBaseCourante().ParametresSites.ModeChangementSite != 0;
  std::vector<std::uint32_t> numeros;
  // The numbers are collected before any test, since the tests move tables and would disturb a
  // walk still in progress. The visitor returns false to go on.
  u->Parcourir(0, [&] {
    if (!u->EstParDefaut()) numeros.push_back(u->NumeroCourant());
    return false;
  });
  for (const std::uint32_t n : numeros) {
    TContraintes enfreintes;
    if (!RessourceRetenue(s, genre, n, enfreintes)) continue;
    if (!CalendrierValide(genre, n, cours)) continue;
    TLigneSelection l = LigneRessource(genre, n);
    l.ContraintesEnfreintes = enfreintes;
    l.Calendrier = WinExtra::RangCalendrierRessource(g, n);
    l.EstClasse = g == TGenreRessource::Classe;
    if (g == TGenreRessource::Salle) {
      const std::uint32_t site = WinSalle::Unite().Valeur(n, &TSalle::Site);
      // A room on an incompatible site stays in the list and is only marked; this needs site
      // changes to be managed in the base.
      if (sites && std::find(sitesIncompatibles.begin(), sitesIncompatibles.end(), site) !=
                       sitesIncompatibles.end())
        l.Marque = 255;
      // A room that is too small is flagged, not removed: for 32 students a room of 30 gets -1 and
      // one of 32 gets 1.
      if (Contexte() != ContexteExtraction)
        l.Capacite = WinSalle::Unite().Valeur(n, &TSalle::Capacite) < effectif ? -1 : 1;
      if (surSelection) {
        l.NombreLibre = OccurrencesLibres(n, cours);
        // On a course selection, a room whose occurrences are all taken is dropped even though it
        // passed the earlier tests.
        if (l.NombreLibre == 0) continue;
      }
    }
    if (s.ConformesMEF && l.Conformite != 1) continue;
    if (g != TGenreRessource::PartieDeClasse) {
      s.Stock().Inserer(l);
      continue;
    }
    // A part: under its partition under its class.
    const std::uint32_t classe = WinPartieDeClasse::Unite().Valeur(n, &TPartieDeClasse::Classe);
    const std::uint32_t partition =
        WinPartieDeClasse::Unite().Valeur(n, &TPartieDeClasse::Partition);
    // The part is entered first, then its partition and class. These two are entered again for
    // each part, so the store must cope with the same line coming several times.
    TLigneSelection partie = LignePartie(classe, n);
    partie.Affichee = false;
    partie.ContraintesEnfreintes = enfreintes;
    s.Stock().Inserer(partie);
    TLigneSelection p = LignePartition(classe, partition);
    s.Stock().Inserer(p);
    TLigneSelection c = LigneClasse(classe);
    c.Deployable = true;
    // The class serves here only as a heading to unfold; the parts are what can be chosen.
    c.Selectionnable = false;
    c.Choisissable = 0;
    c.Marque = l.Marque;
    c.Conformite = l.Conformite;
    s.Stock().Inserer(c);
  }
  AjouterLigneParDefaut(s);
}

// Fills the list for kind 7. The group and its courses must be set first, because RessourceRetenue
// reads CoursDuGroupe through CoursSelectionnes for each class and part.
void RemplirComposantes(TSelection& s) {
  const std::vector<std::uint32_t> groupes = WinExtra::RessourcesSelectionnees(5);
  // Only the first selected group is used; with none selected, the list gets no line.
  s.Groupe = groupes.empty() ? 0 : groupes.front();
  s.CoursDuGroupe.clear();
  if (s.Groupe == 0) return;
  RCR::ParcourirCoursDeRessource(
      GenreGroupe, s.Groupe, WinCours::Enseignement,
      [&](void*) {
        std::uint32_t n = WinCours::Unite().NumeroCourant();
        // A child course is replaced by its parent and each number is kept once: children 12 and
        // 13 of course 10 put only 10 in the list.
        if (Crs().Parente == WinCours::CoursFils) n = Crs().CoursPere;
        if (std::find(s.CoursDuGroupe.begin(), s.CoursDuGroupe.end(), n) == s.CoursDuGroupe.end())
          s.CoursDuGroupe.push_back(n);
        return false;
      },
      nullptr, false, true, false, WinDomaine::AnneeComplete);
  // The classes and parts already components.
  std::vector<std::uint32_t> classes, parties;
  WinRelationGroupeComposante::ParcourirComposantesDuGroupe(
      s.Groupe, [&](std::uint8_t genre, std::uint32_t numero) {
        WinParcoursRessource::TLiens liens;
        // The resources linked to each component are gathered as well as the component list
        // itself, so that a class or part already reached through another one is not offered
        // again.
        liens.Membres = true;
        WinParcoursRessource::ParcourirRessourcesLieesDe(
            GenreDe(genre), numero,
            [&](TInfosRessourceParcourue& r) {
              (r.Genre == TGenreRessource::Classe ? classes : parties).push_back(r.Numero);
              return false;
            },
            nullptr, liens);
        return false;
      });
  const auto dans = [](const std::vector<std::uint32_t>& v, std::uint32_t n) {
    return std::find(v.begin(), v.end(), n) != v.end();
  };
  TUniteTable& u = WinClasse::Unite();
  std::vector<std::uint32_t> numeros;
  u.Parcourir(0, [&] {
    if (!u.EstParDefaut() && !dans(classes, u.NumeroCourant()) &&
        (!s.Reglages()[OptionExtraits] || WinExtra::EstRessourceCouranteExtraite(TGenreRessource::Classe)))
      numeros.push_back(u.NumeroCourant());
    return false;
  });
  for (const std::uint32_t classe : numeros) {
    std::vector<TLigneSelection> enfants;
    // Set by one part that is already a component or not free; the whole class then cannot join,
    // since it contains that part.
    bool partieOccupee = false;
    TContraintes codesClasse;
    WinPartition::Unite().Parcourir(WinPartition::IndexClasseNom, [&] {
      const std::uint32_t partition = WinPartition::Unite().NumeroCourant();
      // The walk goes through the partitions of all classes, so those of other classes are passed
      // over here.
      if (WinPartition::Unite().Tampon()->Classe != classe) return false;
      std::vector<TLigneSelection> libres;
      std::size_t total = 0;
      WinPartieDeClasse::ParcourirPartiesDeLaPartition(partition, [&] {
        const std::uint32_t p = WinPartieDeClasse::Unite().NumeroCourant();
        ++total;
        TContraintes codes;
        // Membership is tested first, which spares the full test of the courses for parts already
        // in the group.
        if (dans(parties, p) || !RessourceRetenue(s, GenrePartie, p, codes)) {
          partieOccupee = true;
          return false;
        }
        TLigneSelection l = LignePartie(classe, p);
        l.Affichee = false;
        l.ContraintesEnfreintes = codes;
        libres.push_back(l);
        return false;
      });
      // A partition without a free part brings no line, not even its heading.
      if (total == 0 || libres.empty()) return false;
      enfants.push_back(LignePartition(classe, partition));
      enfants.back().Affichee = false;
      enfants.insert(enfants.end(), libres.begin(), libres.end());
      return false;
    });
    bool libre = false;
    // The class is tested only if no part stood in the way. With one part taken and two free, the
    // class is shown but cannot be chosen, while the two free parts can.
    if (!partieOccupee) libre = RessourceRetenue(s, GenreClasse, classe, codesClasse);
    if (!libre && enfants.empty()) continue;
    TLigneSelection l = LigneClasse(classe);
    l.Selectionnable = libre;
    l.Choisissable = libre ? 1 : 0;
    l.ContraintesEnfreintes = codesClasse;
    l.Deployable = !enfants.empty();
    // The class goes in before its children, and each partition before its parts, in the order
    // they were gathered.
    s.Stock().Inserer(l);
    for (const TLigneSelection& e : enfants) s.Stock().Inserer(e);
  }
}

}  // namespace zem::WinSelec
