// The extraction by criteria: the painted occupation of the resource
// extraction dialog, and the criteria of the course extraction dialog.

#include <algorithm>

#include "app/noyau/WinAffichage.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDispo.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinFamille.h"
#include "model/relations/WinRelationFamille.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinParcoursRessource.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/Xi.h"
#include "ui/grids/extraction/WinExtra.h"

namespace zem::WinExtra {

namespace {

namespace RCR = WinRelationCoursRessource;

// Tests resources and teaching courses against the criteria of two dialogs and sets their
// extraction flags from the result. Two walks drive the work, one over the resource table of a
// genre and one over the course table; each hands the current record to a test, then sets its flag
// by the mode read before the walk began. Both read the painted grid in OccupationPeinte and the
// chosen sites. The tests work on current records and may move them, so they return to the
// examined record before the flag is written. Criteria, grid and mode must be set before a walk
// starts.
TCours& Crs() { return *WinCours::Unite().Tampon(); }

bool DansListe(const std::vector<std::uint32_t>& triee, std::uint32_t n) {
  // The search needs ascending numbers; in an unsorted list a number that is present can be
  // missed. An empty list matches nothing, so a criterion in force with nothing chosen rejects
  // every item.
  return std::binary_search(triee.begin(), triee.end(), n);
}

// The state painted on a place of a half (0 outside the grid).
std::uint32_t EtatPeint(const std::vector<std::uint32_t>& moitie, std::int32_t place) {
  // A course may run past the end of the grid; those places read as unpainted instead of reaching
  // outside the vector.
  if (place < 0 || static_cast<std::size_t>(place) >= moitie.size()) return 0;
  return moitie[static_cast<std::size_t>(place)] & EtatsPeints;
}

// A state or a set of states meets a painted state.
bool Correspond(std::uint32_t peint, std::uint32_t etat) {
  if (peint == 0) return false;
  // Clearing the lowest set bit leaves zero when at most one state is given. 0x20000000 &
  // 0x1FFFFFFF is 0, so the cell must equal that state; 0x60000000 & 0x5FFFFFFF is 0x40000000, so
  // one shared bit is enough.
  const bool seul = (etat & (etat - 1)) == 0;
  return seul ? peint == etat : (peint & etat) != 0;
}

// The resource and the resources its occupation counts with in the dialog:
// a part with its class, a class with its parts.
WinParcoursRessource::TLiens LiensCriteres(TGenreRessource genre) {
  WinParcoursRessource::TLiens l;
  l.Membres = genre == TGenreRessource::Classe;
  l.Englobant = genre == TGenreRessource::PartieDeClasse;
  return l;
}

// Some course of the resource (whole year) lies on places painted so.
bool RessourceVisiteeAvecCoursDansEtat(const TInfosRessourceParcourue& r, std::uint32_t etat) {
  // The test reads the current course, so the visit has to move the course table; the guard covers
  // that whole visit.
  TGardePosition garde(WinCours::Unite());
  return RCR::ParcourirCoursDeRessource(
      OctetDe(r.Genre), r.Numero, WinCours::Enseignement,
      [etat](void*) { return CoursCourantDansEtatPeint(etat); }, nullptr, false, true, false,
      WinDomaine::AnneeComplete);
}

// The occupation of a resource over its current weeks.
TOccupation OccupationDe(const TInfosRessourceParcourue& r) {
  TOccupation o;
  // Only the current weeks count here, whereas the course test above covers the whole year.
  WinDispo::RemplirOccupationRessource(OctetDe(r.Genre), r.Numero, false,
                                       SemainesCourantesRessource(r.Genre, r.Numero), o);
  return o;
}

// Each painted place of a state, with the matching half of an occupation:
// the test answers for one place; `tous` asks it of every such place.
bool ParcourirPlacesPeintes(std::uint32_t etat, const TOccupation& o, bool tous,
                            const std::function<bool(std::uint32_t cellule)>& test) {
  // Records a success in either half. When one place is enough, this is the answer and the return
  // value of the lambda is ignored.
  bool une = false;
  const auto moitie = [&](const std::vector<std::uint32_t>& peinte,
                          const std::vector<std::uint32_t>& occupation) {
    for (std::size_t p = 0; p < peinte.size(); ++p) {
      if (!Correspond(peinte[p] & EtatsPeints, etat)) continue;
      // A place beyond the end of the occupation counts as an empty cell.
      const std::uint32_t c = p < occupation.size() ? occupation[p] : 0;
      if (test(c)) {
        une = true;
        if (!tous) return true;
      } else if (tous) {
        return false;
      }
    }
    return true;
  };
  // With no place painted in that state, both halves hold and the answer is true; in the other
  // mode the same grid gives false. Callers check first that the state is painted.
  if (tous) return moitie(OccupationPeinte.A, o.A) && moitie(OccupationPeinte.B, o.B);
  moitie(OccupationPeinte.A, o.A);
  if (!une) moitie(OccupationPeinte.B, o.B);
  return une;
}

}  // namespace

TypeDomaineHebdomadaire SemainesCourantesRessource(TGenreRessource genre, std::uint32_t numero) {
  const std::uint32_t rang = RangCalendrierRessource(genre, numero);
  // A rank with no entry of its own falls back to the weeks of rank 0.
  return WinDomaine::DomainesCourants[rang < WinDomaine::DomainesCourants.size() ? rang : 0];
}

std::uint32_t RangCalendrierRessource(TGenreRessource genre, std::uint32_t numero) {
  std::uint32_t classe = 0;
  if (genre == TGenreRessource::Classe)
    classe = numero;
  else if (genre == TGenreRessource::PartieDeClasse && WinRessource::Services.ClassePartieDeClasse)
    classe = WinRessource::Services.ClassePartieDeClasse(numero);
  // Reached by teachers, groups and rooms, and by a part whose class is unknown or whose service
  // is not installed.
  if (classe == 0) return 0;
  const std::uint32_t calendrier = WinClasse::Unite().Valeur(classe, &TClasse::Calendrier);
  return calendrier == 0 ? 0 : WinCalendrier::RangCalendrier(calendrier);
}

bool EtatPeintDansGrille(std::uint32_t etat) {
  for (const auto* moitie : {&OccupationPeinte.A, &OccupationPeinte.B})
    for (const std::uint32_t c : *moitie)
      if (Correspond(c & EtatsPeints, etat)) return true;
  return false;
}

bool CoursCourantDansEtatPeint(std::uint32_t etat) {
  if (!WinCours::Unite().Handle() || WinCours::Unite().NumeroCourant() == 0) return false;
  const TCours& c = Crs();
  if (c.Etat == WinCours::EnEchec || c.Etat == WinCours::NonPlace ||
      c.Parente == WinCours::CoursPereDeFils)
    return false;
  const std::int32_t debut = WinCours::PlaceCoursCourant();
  // One painted place is enough: a course at place 10 lasting 3 tests places 10, 11 and 12. The
  // comparisons below are equalities, so the caller passes a single state, not a set.
  for (std::int32_t p = debut; p < debut + c.Duree; ++p) {
    const std::uint32_t a = EtatPeint(OccupationPeinte.A, p);
    const std::uint32_t b = EtatPeint(OccupationPeinte.B, p);
    switch (c.Periode) {
      case WinFrequence::SemaineA:
        if (a == etat) return true;
        break;
      case WinFrequence::SemaineB:
        if (b == etat) return true;
        break;
      default:
        if (a == etat || b == etat) return true;
        break;
    }
  }
  return false;
}

bool RessourceCouranteSatisfaitCriteres(TGenreRessource genre) {
  TUniteTable* u = WinRessource::UniteRessource(genre);
  if (!u || u->NumeroCourant() == 0) return false;
  // Kept because the visits below can leave another record current.
  const std::uint32_t numero = u->NumeroCourant();
  const auto visiter = [&](const std::function<bool(TInfosRessourceParcourue&)>& test) {
    return WinParcoursRessource::ParcourirRessourcesLieesDe(
        genre, numero, [&](TInfosRessourceParcourue& r) { return test(r); }, nullptr,
        LiensCriteres(genre));
  };
  // Criteria add up: each one is tried only while the previous ones hold, and a state painted
  // nowhere asks nothing.
  bool m = true;
  if (EtatPeintDansGrille(EtatOccupe))
    m = visiter([](TInfosRessourceParcourue& r) {
      return RessourceVisiteeAvecCoursDansEtat(r, EtatOccupe);
    });
  if (m && EtatPeintDansGrille(EtatIndisponible))
    m = visiter([](TInfosRessourceParcourue& r) {
      // One painted place where the occupation has bit 29 or bit 30 set is enough, in either half.
      return ParcourirPlacesPeintes(EtatIndisponible, OccupationDe(r), false,
                                    [](std::uint32_t c) { return (c & 0x60000000u) != 0; });
    });
  // Two conditions: no linked resource has a course on a place painted free, and one of them is
  // free on all the places painted so. The first looks at the whole year, the second at the
  // current weeks.
  if (m && EtatPeintDansGrille(EtatLibre))
    m = !visiter([](TInfosRessourceParcourue& r) {
      return RessourceVisiteeAvecCoursDansEtat(r, EtatLibre);
    }) && visiter([](TInfosRessourceParcourue& r) {
      return ParcourirPlacesPeintes(EtatLibre, OccupationDe(r), true, [](std::uint32_t c) {
        return Cellule::Valeur(c) == 0 && (c & Cellule::Bit30) == 0;
      });
    });
  u->AllerA(numero);
  if (m && genre == TGenreRessource::Professeur && AvecDisciplines)
    m = DansListe(DisciplinesChoisies(),
                  WinProfesseur::Unite().Valeur(numero, &TProfesseur::Discipline));
  if (m && genre == TGenreRessource::Salle && AvecSites)
    m = DansListe(SitesChoisis(), WinSalle::Unite().Valeur(numero, &TSalle::Site));
  if (m && genre == TGenreRessource::Professeur && AvecRubriques) {
    // The sub-families chosen belong to the family current in its table, so the answer depends on
    // that position; with no current family, no teacher matches.
    const std::uint32_t famille = WinFamille::Unite().NumeroCourant();
    m = famille != 0 && WinRelationFamille::ParcourirFamillesDeProfesseur(numero, [famille] {
          const TRelationFamille& r = *WinRelationFamille::Unite().Tampon();
          return r.Famille == famille && DansListe(RubriquesChoisies(), r.SousFamille);
        });
  }
  // The caller writes the flag on the current record right after this test and then goes on with
  // its walk, so the position must be the examined resource again.
  u->AllerA(numero);
  return m;
}

void ExtraireRessourcesSelonOccupation(TGenreRessource genre) {
  TUniteTable* u = WinRessource::UniteRessource(genre);
  if (!u || !u->Handle()) return;
  // Without this exit, a resource would meet an empty set of criteria, and mode 0 would extract
  // the whole table.
  if (!AvecRubriques && !AvecDisciplines && !AvecSites && !EtatPeintDansGrille(EtatsPeints))
    return;
  const std::uint8_t mode = ModeExtraction;
  u->Parcourir(0, [&] {
    const bool e = EstRessourceCouranteExtraite(genre);
    if (LimiterAuxExtraits && mode == ModeExtraire && !e) return false;
    // Adding skips what is already extracted and removing skips what is not, which also spares the
    // costly test on those items.
    if (mode == ModeExtraire || (mode == ModeAjouter && !e) || (mode == ModeEnlever && e)) {
      const bool satisfait = RessourceCouranteSatisfaitCriteres(genre);
      // In removal the flag is the opposite of the test: a matching resource gets false, another
      // gets the true it already had. In the other modes the flag is the test itself.
      DefinirExtractionRessourceCourante(genre, satisfait ? mode != ModeEnlever
                                                          : mode == ModeEnlever);
    }
    return false;
  });
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
}

// ---- The course extraction dialog's criteria

namespace {

bool CoursCourantSurPlacePeinteOccupee() {
  const TCours& c = Crs();
  const std::int32_t places = static_cast<std::int32_t>(OccupationPeinte.A.size());
  // Reads the A half alone, from the place stored in the course.
  for (std::int32_t p = c.Place; p < c.Place + c.Duree && p < places; ++p)
    if (EtatPeint(OccupationPeinte.A, p) == EtatOccupe) return true;
  return false;
}

bool DisponibiliteSurPlagesPeintes() {
  // One loop serves two questions. When d is true, the first unavailable place answers false; when
  // d is false, the first available place answers true. If no place settles it, or none is painted
  // Indisponible, the answer is d.
  const bool d = CriteresCours.EntierementDansPlage;
  for (std::size_t p = 0; p < OccupationPeinte.A.size(); ++p) {
    if (EtatPeint(OccupationPeinte.A, static_cast<std::int32_t>(p)) != EtatIndisponible) continue;
    // Without the service, each place counts as unavailable.
    const bool disponible = Services.CoursCourantDisponibleSurPlace &&
                            Services.CoursCourantDisponibleSurPlace(static_cast<std::int32_t>(p));
    if (disponible != d) return disponible;
  }
  return d;
}

bool CoursCourantSatisfaitSeul() {
  const TCriteresCours& k = CriteresCours;
  const TCours& c = Crs();
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  if (k.Duree > 0 && c.Duree != k.Duree) return false;
  const std::vector<std::uint32_t> matieres = MatieresExtraction();
  if (!matieres.empty() &&
      std::none_of(matieres.begin(), matieres.end(),
                   [](std::uint32_t m) { return CoursCourantDeLaMatiere(m); }))
    return false;
  // The two boxes of a pair are alternatives to each other; this pair and the next are tested
  // separately, and a pair with no box ticked asks nothing.
  if (k.Verrouilles || k.Places) {
    const bool verrouille = c.Etat == WinCours::Impose || c.Etat == WinCours::ToujoursPose;
    if (!((verrouille && k.Verrouilles) || (c.Etat == WinCours::Pose && k.Places))) return false;
  }
  if (k.NonPlaces || k.EnEchec) {
    if (!((c.Etat == WinCours::NonPlace && k.NonPlaces) || (c.Etat == WinCours::EnEchec && k.EnEchec)))
      return false;
  }
  if (k.CoursVariables && !c.Fractionnable) return false;
  if (k.CoursFixes && c.Fractionnable) return false;
  // Value 3 accepts whatever is not every week, courses fixed to A or B included; 0 and 1 require
  // that exact week; -1 passes the three tests.
  if (k.Semaine == WinFrequence::SemaineAB && c.Periode != WinFrequence::SemaineAB) return false;
  if (k.Semaine == 3 && c.Periode == WinFrequence::SemaineAB) return false;
  if ((k.Semaine == 0 || k.Semaine == 1) && c.Periode != k.Semaine) return false;
  if (k.Ponderation != 0 && c.Ponderation != k.Ponderation) return false;
  const TypeDomaineHebdomadaire& w = WinDomaine::SemainesSelectionnees;
  // Counts are taken over the selected weeks: a minimum of 2 rejects a course with one teacher in
  // them. The count is widened to a signed type so that it compares correctly with the signed
  // minimum.
  for (const auto& [minimum, genre] : {std::pair{k.MinProfesseurs, RCR::Professeur},
                                       std::pair{k.MinClasses, RCR::Classe},
                                       std::pair{k.MinSalles, RCR::Salle}})
    if (minimum > 0 && static_cast<std::int64_t>(RCR::NombreRessourcesDeGenreDuCours(
                           cours, genre, w)) < minimum)
      return false;
  if (AvecSites && !DansListe(SitesChoisis(), c.Site)) return false;
  const std::vector<std::pair<TGenreRessource, std::uint32_t>> ressources = RessourcesExtraction();
  if (!ressources.empty()) {
    const auto lie = [&](TGenreRessource g, std::uint32_t n) {
      // The default record matches a course with no resource of its kind in the selected weeks; a
      // real resource is looked for over the whole year.
      if (n == WinRessource::NumeroRessourceParDefaut(g))
        return RCR::NombreRessourcesDeGenreDuCours(cours, OctetDe(g), w) == 0;
      return RCR::RessourceDansCours(OctetDe(g), n, cours, WinDomaine::AnneeComplete, false, true);
    };
    const bool ok = k.AuMoinsUneRessource
                        ? std::any_of(ressources.begin(), ressources.end(),
                                      [&](const auto& r) { return lie(r.first, r.second); })
                        : std::all_of(ressources.begin(), ressources.end(),
                                      [&](const auto& r) { return lie(r.first, r.second); });
    if (!ok) return false;
  }
  return true;
}

}  // namespace

TSelectionCours& SelectionExtraction() {
  static TSelectionCours selection;
  // The selection is shared by all callers and lasts as long as the program; it is rebuilt
  // whenever its nodes are absent.
  if (!selection.Noeuds) WinRubri::ReinitialiserSelection(selection);
  return selection;
}

std::vector<std::uint32_t> MatieresExtraction() {
  std::vector<std::uint32_t> r;
  WinRubri::ParcourirNoeuds(
      SelectionExtraction().Noeuds.get(),
      [&r](TNoeudSelection& n, void*) {
        // Nodes numbered 0 carry no record. Returning false keeps the visit going to the last
        // node.
        if (n.Numero != 0 && n.Categorie == WinRubri::CategorieMatiere)
          r.push_back(static_cast<std::uint32_t>(n.Numero));
        return false;
      },
      nullptr);
  return r;
}

std::vector<std::pair<TGenreRessource, std::uint32_t>> RessourcesExtraction() {
  std::vector<std::pair<TGenreRessource, std::uint32_t>> r;
  WinRubri::ParcourirNoeuds(
      SelectionExtraction().Noeuds.get(),
      [&r](TNoeudSelection& n, void*) {
        // Whatever is not a subject is taken as a resource, its genre derived from the category.
        if (n.Numero != 0 && n.Categorie != WinRubri::CategorieMatiere)
          r.emplace_back(GenreDe(WinRubri::GenreDeCategorie(n.Categorie)),
                         static_cast<std::uint32_t>(n.Numero));
        return false;
      },
      nullptr);
  return r;
}

bool CoursCourantSatisfaitCriteres() {
  if (!WinCours::Unite().Handle() || WinCours::Unite().NumeroCourant() == 0) return false;
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  if (Crs().Parente == WinCours::CoursPereDeFils) {
    // A parent matches through any one of its children, or failing that by its own record, since
    // the extraction walk does not visit children themselves.
    const bool fils = WinCours::ParcourirCoursFilsParIndex(cours, [] {
      return CoursCourantSatisfaitSeul();
    });
    // The visit left a child current; both the parent's own test and the caller's flag change need
    // the parent.
    WinCours::Unite().AllerA(cours);
    if (fils) return true;
  }
  return CoursCourantSatisfaitSeul();
}

void ExtraireCoursSelonCriteres() {
  if (!WinCours::Unite().Handle()) return;
  const std::uint8_t mode = ModeExtraction;
  // Cells painted free do not count for courses; with only those, the grid is ignored.
  const bool g = EtatPeintDansGrille(EtatOccupe | EtatIndisponible);
  WinCours::Unite().Parcourir(0, [&] {
    const TCours& c = Crs();
    // Child courses are skipped because their flag follows the parent's.
    if (c.StatutCours != WinCours::Enseignement || c.Parente == WinCours::CoursFils) return false;
    if (LimiterAuxExtraits && mode == ModeExtraire && !c.EstExtrait) return false;
    if ((mode == ModeAjouter && c.EstExtrait) || (mode == ModeEnlever && !c.EstExtrait))
      return false;
    if (!CoursCourantSatisfaitCriteres()) {
      // A course that fails keeps its flag when adding or removing; only mode 0 can clear it here.
      DefinirExtractionCours(mode == ModeEnlever);
      return false;
    }
    const bool p = CoursCourantSurPlacePeinteOccupee() || DisponibiliteSurPlagesPeintes();
    // With a painted grid, the place test decides: a matching course on the painted places is
    // removed in mode 2 and extracted in modes 0 and 1. Without one, meeting the criteria is
    // enough.
    if (g && mode == ModeEnlever)
      DefinirExtractionCours(!p);
    else
      DefinirExtractionCours(g ? p : mode != ModeEnlever);
    return false;
  });
}

}  // namespace zem::WinExtra
