/*
 * Works out what a timetable block says about a course: the elements it lists and their order, the
 * line count, the colour, then the text and tooltip of each element. ContenuCours drives it: for
 * each kind of information permitted on the grid it turns the kind into a code, has
 * RessourcesAssociees look up the objects, prunes and sorts them, and picks the colour. That
 * lookup goes through the hook in Services when one is set, and otherwise through Associees, which
 * reads the course and its links directly. TexteElement and BulleElement later work from the
 * finished elements alone. Initialiser empties Services, so hooks must be set after it.
 */
#include "ui/grids/InfosBlocs.h"

#include <algorithm>

#include "framework/Crochets.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinLibelleCours.h"
#include "model/relations/WinParametreEtablissementSites.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinSite.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinRessource.h"
#include "ui/grids/WinChoixAffichagePlanning.h"

namespace zem::InfosBlocs {

namespace {

namespace RCR = WinRelationCoursRessource;
namespace CAP = WinChoixAffichagePlanning;

// The colour of a block when neither a subject nor a site gives one.
constexpr std::uint32_t GrisClair = 0xE1E1E1;
// The colour of a course without a site on a grid coloured by site.
constexpr std::uint32_t Argent = 0xC0C0C0;

// Zero means no object and is dropped here, so callers pass optional numbers without testing them.
// The order of first arrival is kept.
void AjouterUnique(std::vector<std::uint32_t>& liste, std::uint32_t v) {
  if (v != 0 && std::find(liste.begin(), liste.end(), v) == liste.end()) liste.push_back(v);
}

// The resources of a genre linked to the course over the weeks.
std::vector<std::uint32_t> RessourcesDuCours(std::uint32_t cours, std::uint8_t genre,
                                             const TypeDomaineHebdomadaire& semaines) {
  std::vector<std::uint32_t> ressources;
  // Without both tables the answer is an empty list, which callers treat like a course with no
  // such resource.
  if (!RCR::Unite().Handle() || !WinCours::Unite().Handle()) return ressources;
  RCR::ParcourirRessourcesDeGenreDuCours(
      cours, genre,
      [&](TInfosRessourceParcourue& r) {
        AjouterUnique(ressources, r.Numero);
        return false;
      },
      nullptr, false, false, false, semaines);
  return ressources;
}

// The stand-in of the precisions' routine: without precisions, every
// resource of the course accompanies the one shown.
TListesAssociees Associees(std::uint8_t code, std::uint32_t cours, std::uint8_t genre,
                           std::uint32_t ressource, const TypeDomaineHebdomadaire& semaines) {
  // One code fills one kind of list and leaves the others empty, so the caller can walk them all
  // without knowing which code was asked. A course that cannot be read gives empty lists.
  TListesAssociees l;
  TCours c{};
  if (!WinCours::Unite().Handle() || !WinCours::Unite().CopierArticle(cours, &c)) return l;
  switch (code) {
    case 0:
      l.Ressources[RCR::Professeur] = RessourcesDuCours(cours, RCR::Professeur, semaines);
      break;
    case 1:
      l.Ressources[RCR::Groupe] = RessourcesDuCours(cours, RCR::Groupe, semaines);
      break;
    case 2:
      // Whole classes and parts of classes answer the same code but stay in separate slots, since
      // the slot's index later becomes the element's resource genre.
      l.Ressources[RCR::Classe] = RessourcesDuCours(cours, RCR::Classe, semaines);
      l.Ressources[RCR::PartieDeClasse] = RessourcesDuCours(cours, RCR::PartieDeClasse, semaines);
      break;
    case 3:
      l.Ressources[RCR::Salle] = RessourcesDuCours(cours, RCR::Salle, semaines);
      break;
    case 4: {
      // The course's subject stands unless the teacher's own link names another. With subject 12
      // on the course, a link holding 15 gives 15, and a link holding 0 leaves 12. Other genres
      // always get the course's subject.
      std::uint32_t matiere = c.Matiere;
      if (genre == RCR::Professeur && RCR::Unite().Handle())
        RCR::ParcourirRelationsRessourceCours(
            genre, ressource, cours,
            [&](TInfosRessourceParcourue&) {
              if (const std::uint32_t m = RCR::MatiereDeLaRelationCourante(); m != 0) matiere = m;
              return true;
            },
            nullptr, semaines);
      AjouterUnique(l.Matieres, matiere);
      break;
    }
    case 5: {
      // The weighting of the shown resource's link when it has one of its
      // own, else the course's.
      std::uint32_t ponderation = c.Ponderation;
      if (RCR::Unite().Handle())
        RCR::ParcourirRelationsRessourceCours(
            genre, ressource, cours,
            [&](TInfosRessourceParcourue&) {
              if (const std::uint32_t p = RCR::PonderationDeLaRelationCourante(); p != 0)
                ponderation = p;
              return true;
            },
            nullptr, semaines);
      AjouterUnique(l.Ponderations, ponderation);
      break;
    }
    case 6:
      // The default alternation names none.
      if (c.Alternance != WinAlternance::NumeroAlternanceParDefaut())
        AjouterUnique(l.Alternances, c.Alternance);
      break;
    case 7: {
      // The site is read from the table's current course, so the table must first be moved to this
      // one, with its position under guard. If the move fails no site is listed.
      TGardePosition garde(WinCours::Unite());
      if (WinCours::Unite().AllerA(cours))
        AjouterUnique(l.Sites, WinSite::SiteDuCoursCourant(semaines));
      break;
    }
    case 8:
      AjouterUnique(l.Libelles, c.LibelleCours);
      break;
    default:
      break;
  }
  return l;
}

// The sort key of an element: resources use their rank within their genre, everything else its own
// number.
std::uint32_t Rang(std::uint8_t genreRessource, std::uint32_t numero, bool ressource) {
  return ressource
             ? WinRessource::RangRessource(static_cast<TGenreRessource>(genreRessource), numero)
             : numero;
}

}  // namespace

// Translates an information's index into the code Associees switches on; the two orders differ.
// Index 0 gives code 4, the subjects, and index 5 gives code 7, the site. The table must follow
// the order of the information constants. An index out of range gives 0xFF, for which Associees
// returns empty lists.
std::uint8_t CodeDeLInformation(std::uint8_t information) {
  static constexpr std::uint8_t Codes[CAP::NombreInformations] = {4, 0, 2, 1, 3, 7, 5, 6, 8};
  return information < CAP::NombreInformations ? Codes[information] : 0xFF;
}

// The single way to the associated objects, so a hook set in Services changes the blocks and
// ProfesseursAssocies alike.
TListesAssociees RessourcesAssociees(std::uint8_t code, std::uint32_t cours, std::uint8_t genre,
                                     std::uint32_t ressource,
                                     const TypeDomaineHebdomadaire& semaines) {
  return Services.RessourcesAssociees
             ? Services.RessourcesAssociees(code, cours, genre, ressource, semaines)
             : Associees(code, cours, genre, ressource, semaines);
}

std::vector<std::uint32_t> ProfesseursAssocies(std::uint32_t cours, std::uint8_t genre,
                                               std::uint32_t ressource,
                                               const TypeDomaineHebdomadaire& semaines) {
  return RessourcesAssociees(0, cours, genre, ressource, semaines).Ressources[RCR::Professeur];
}

bool AvecSites() { return WinParametreEtablissementSites::SitesEnService(); }

// Without the weightings table every weighting counts as neutral, so none is displayed.
bool PonderationNeutre(std::uint32_t ponderation) {
  return !WinPonderation::Unite().Handle() ||
         WinPonderation::ValeurPonderation(ponderation) == WinPonderation::ValeurNeutre;
}

// A grid doesn't repeat the resource it belongs to: a teacher's grid refuses teachers, a room's
// refuses rooms. A group's grid refuses classes as well as groups, while a class's still accepts
// groups. Sites also need to be in service.
bool InformationPermise(std::uint8_t information, std::uint8_t genreAffichage) {
  if (information >= CAP::NombreInformations) return false;
  if (information == CAP::InfoSite && !AvecSites()) return false;
  switch (genreAffichage) {
    case RCR::Professeur:
      return information != CAP::InfoProfesseur;
    case RCR::Groupe:
      return information != CAP::InfoClasse && information != CAP::InfoGroupe;
    case RCR::Classe:
    case RCR::PartieDeClasse:
      return information != CAP::InfoClasse;
    case RCR::Salle:
      return information != CAP::InfoSalle;
    default:
      return true;
  }
}

// Parts of classes share the display choices and the site colour option of classes.
// InformationPermise is still given the genre as it came.
std::uint8_t GenreInfos(std::uint8_t genreAffichage) {
  return genreAffichage == RCR::PartieDeClasse ? RCR::Classe : genreAffichage;
}

TContenuCours ContenuCours(const TDemandeContenu& d) {
  TContenuCours contenu;
  TCours c{};
  if (!WinCours::Unite().Handle() || !WinCours::Unite().CopierArticle(d.Cours, &c)) return contenu;
  const std::uint8_t genreInfos = GenreInfos(d.GenreAffichage);
  std::vector<TElement> elements;
  // The resource genre belongs to the identity because numbers are compared within a genre: class
  // 7 and part 7 stay two elements, while a second class 7 is ignored.
  const auto inserer = [&](std::uint8_t genre, std::uint8_t genreRessource, std::uint32_t objet,
                           bool ressource) {
    for (const TElement& e : elements)
      if (e.Genre == genre && e.GenreRessource == genreRessource && e.Objet == objet) return;
    elements.push_back({genre, genreRessource, objet, Rang(genreRessource, objet, ressource), {}});
  };
  // The parts of the shown class the course has.
  if (!d.UneSeuleInfo && d.SurGrilleZoom && d.GenreAffichage == RCR::Classe)
    for (const std::uint32_t partie : RessourcesDuCours(d.Cours, RCR::PartieDeClasse, d.Semaines))
      if (WinRessource::ClassePartieDeClasse(partie) == d.Ressource)
        contenu.Parties.push_back(partie);
  std::string nomGroupe;
  if (WinCours::Unite().Handle() && RCR::Unite().Handle()) {
    TGardePosition garde(WinCours::Unite());
    if (WinCours::Unite().AllerA(d.Cours))
      nomGroupe = RCR::NomGroupeProfesseurUniqueCoursCourant(d.Semaines).str();
  }
  for (std::uint8_t k = 0; k < CAP::NombreInformations; ++k) {
    if (!InformationPermise(k, d.GenreAffichage)) continue;
    // A group name stands in for the whole list of classes, so the lookup is skipped for this
    // kind. The element carries the name and no object number. Grids that refuse classes never get
    // here.
    if (k == CAP::InfoClasse && !nomGroupe.empty()) {
      TElement e;
      e.Genre = k;
      e.NomGroupe = nomGroupe;
      elements.push_back(e);
      continue;
    }
    const TListesAssociees l = RessourcesAssociees(CodeDeLInformation(k), d.Cours, d.GenreAffichage,
                                                   d.Ressource, d.Semaines);
    // The slot index is also the resource genre. Resources take the kind being asked, whereas the
    // lists below have a fixed kind.
    for (std::uint8_t g = 0; g < 5; ++g)
      for (const std::uint32_t r : l.Ressources[g]) inserer(k, g, r, true);
    for (const std::uint32_t m : l.Matieres) inserer(CAP::InfoMatiere, 0, m, false);
    for (const std::uint32_t p : l.Ponderations) inserer(CAP::InfoPonderation, 0, p, false);
    for (const std::uint32_t a : l.Alternances) inserer(CAP::InfoAlternance, 0, a, false);
    for (const std::uint32_t s : l.Sites) inserer(CAP::InfoSite, 0, s, false);
    for (const std::uint32_t x : l.Libelles) inserer(CAP::InfoLibelleCours, 0, x, false);
  }
  const auto compter = [&](std::uint8_t genre) {
    return std::count_if(elements.begin(), elements.end(),
                         [genre](const TElement& e) { return e.Genre == genre; });
  };
  // Reduces a kind to one object, adding it when it was not among those found. Subjects 12 and 15
  // with 15 asked leave 15; with 20 asked, both go and 20 is added. Asking 0 removes the kind's
  // numbered objects and adds nothing.
  const auto garderSeulement = [&](std::uint8_t genre, std::uint32_t objet) {
    elements.erase(
        std::remove_if(elements.begin(), elements.end(),
                       [&](const TElement& e) { return e.Genre == genre && e.Objet != objet; }),
        elements.end());
    if (objet != 0 && compter(genre) == 0) inserer(genre, 0, objet, false);
  };
  const auto retirer = [&](const std::function<bool(const TElement&)>& test) {
    elements.erase(std::remove_if(elements.begin(), elements.end(), test), elements.end());
  };
  const auto neutre = [](std::uint32_t ponderation) { return PonderationNeutre(ponderation); };
  // A full block shows one value per kind here, the course's own when the links disagree. A
  // request for a single information skips this and keeps them all.
  if (!d.UneSeuleInfo) {
    if (compter(CAP::InfoMatiere) > 1) garderSeulement(CAP::InfoMatiere, c.Matiere);
    // A lone weighting goes if it is neutral. Several give way to the course's weighting, or to
    // none when that one is neutral.
    if (compter(CAP::InfoPonderation) == 1) {
      retirer(
          [&](const TElement& e) { return e.Genre == CAP::InfoPonderation && neutre(e.Objet); });
    } else if (compter(CAP::InfoPonderation) > 1) {
      garderSeulement(CAP::InfoPonderation, neutre(c.Ponderation) ? 0 : c.Ponderation);
    }
    retirer([](const TElement& e) {
      return e.Genre == CAP::InfoSite && (e.Objet == 0 || !AvecSites());
    });
    if (compter(CAP::InfoAlternance) > 1) garderSeulement(CAP::InfoAlternance, c.Alternance);
    if (compter(CAP::InfoLibelleCours) > 1) garderSeulement(CAP::InfoLibelleCours, c.LibelleCours);
    // A course without a label shows none, even if the lookup returned one.
    if (c.LibelleCours == 0)
      retirer([](const TElement& e) { return e.Genre == CAP::InfoLibelleCours; });
  }
  // In the order of the display choices, the kinds shown only.
  std::stable_sort(elements.begin(), elements.end(), [](const TElement& a, const TElement& b) {
    // Genre first, then rank, so classes and parts are not mixed within a kind. The order between
    // kinds is settled by the loop below.
    return a.GenreRessource != b.GenreRessource ? a.GenreRessource < b.GenreRessource
                                                : a.Rang < b.Rang;
  });
  // Going through the kinds outside and the elements inside groups the elements by kind in display
  // order. Neutral weightings are tested again because a single-information request has skipped
  // the pruning above.
  for (const std::uint8_t k : CAP::InformationsAffichees(genreInfos))
    for (const TElement& e : elements)
      if (e.Genre == k && !(k == CAP::InfoPonderation && neutre(e.Objet)))
        contenu.Elements.push_back(e);
  // Each element takes a line, and the parts share one: four elements and three parts make five
  // lines.
  contenu.NombreLignes =
      static_cast<int>(contenu.Elements.size()) + (contenu.Parties.empty() ? 0 : 1);
  // Searched among all the elements gathered, not those kept for display, so the block has its
  // subject and colour even when subjects are not displayed.
  for (const TElement& e : elements)
    if (e.Genre == CAP::InfoMatiere) {
      contenu.Matiere = e.Objet;
      break;
    }
  if (contenu.Matiere == 0) contenu.Matiere = c.Matiere;
  // The colour: the subject's, or the site's when the kind's option asks it.
  contenu.Couleur = GrisClair;
  if (d.GenreCours && WinMatiere::Unite().Handle())
    contenu.Couleur = static_cast<std::uint32_t>(
        WinMatiere::Unite().Valeur(contenu.Matiere, &TMatiere::CouleurMatiere));
  // The index of the grid's option in CouleursParSite. Rooms and other genres get -1 and never
  // take site colours; the test on option must stay ahead of the indexing.
  const int option = genreInfos == RCR::Professeur ? 0
                     : genreInfos == RCR::Groupe   ? 1
                     : genreInfos == RCR::Classe   ? 2
                                                   : -1;
  if (AvecSites() && option >= 0 && CAP::CouleursParSite[static_cast<std::size_t>(option)] &&
      WinSite::Unite().Handle()) {
    TGardePosition garde(WinCours::Unite());
    const std::uint32_t site =
        WinCours::Unite().AllerA(d.Cours) ? WinSite::SiteDuCoursCourant(d.Semaines) : 0;
    // Replaces the subject's colour even when the course has no site, which then shows as silver.
    contenu.Couleur = site != 0 ? WinSite::CouleurSite(site) : Argent;
  }
  return contenu;
}

std::string TexteElement(const TElement& e) {
  switch (e.Genre) {
    case CAP::InfoMatiere:
      return WinMatiere::Unite().Handle() ? WinMatiere::LibelleMatiere(e.Objet) : std::string();
    case CAP::InfoProfesseur:
    case CAP::InfoClasse:
    case CAP::InfoGroupe:
    case CAP::InfoSalle: {
      // Tested before the number, since an element made from a group name has none to look up.
      if (!e.NomGroupe.empty()) return "[" + e.NomGroupe + "]";
      TUniteTable* u = RCR::UniteDuGenre(e.GenreRessource);
      const std::string libelle = u ? u->Libelle(e.Objet) : std::string();
      return e.Genre == CAP::InfoGroupe ? "[" + libelle + "]" : libelle;
    }
    case CAP::InfoSite:
      return WinSite::Unite().Handle() ? WinSite::NomSite(e.Objet) : std::string();
    case CAP::InfoPonderation:
      return WinPonderation::Unite().Handle() ? WinPonderation::TextePonderation(e.Objet)
                                              : std::string();
    case CAP::InfoAlternance: {
      if (!WinAlternance::Unite().Handle()) return {};
      // Code, then weeks given over cycle length: code "Q1" with 1 and 2 gives "Q1 (1/2)". The
      // cycle length comes from the current base, not from the alternation.
      return Format(
          "%s (%d/%d)", WinAlternance::CodeAlternance(e.Objet),
          static_cast<std::int64_t>(WinAlternance::NumerateurAlternance(e.Objet)),
          static_cast<std::int64_t>(WinPreference::InfosBaseCourante().DenominateurAlternance));
    }
    case CAP::InfoLibelleCours:
      return WinLibelleCours::Unite().Handle() ? WinLibelleCours::LibelleLibelleCours(e.Objet)
                                               : std::string();
    default:
      return {};
  }
}

namespace {
// The placeholders take, in order, the element's text, its number of weeks and the length of the
// cycle; BulleElement passes them that way.
const Traduction::TTexte TextesInfosBlocs[] = {
    {"InfosBlocsBulleAlternance",
     "« %s » : l'alternance du cours, qui a lieu %d semaine(s) sur chaque cycle de %d "
     "semaines"},
};
}  // namespace

// Only alternations have a tooltip; an empty string means none.
std::string BulleElement(const TElement& e) {
  if (e.Genre != CAP::InfoAlternance || !WinAlternance::Unite().Handle()) return {};
  // "(n/d)": the course is given on n weeks of every cycle of d weeks.
  return Traduction::TraduireFormat(
      "InfosBlocsBulleAlternance", TexteElement(e),
      static_cast<std::int64_t>(WinAlternance::NumerateurAlternance(e.Objet)),
      static_cast<std::int64_t>(WinPreference::InfosBaseCourante().DenominateurAlternance));
}

void Initialiser() {
  Crochets::Declarer("InfosBlocs::Services", "zem_ui_grids", Services,
                     {
                         ZEM_CROCHET(TServices, RessourcesAssociees, "WinPreci"),
                         ZEM_CROCHET(TServices, EtatAbsenceCoEnseignement, "WinAbsen"),
                         ZEM_CROCHET(TServices, LibelleAjuste, "WinAffRessource"),
                         ZEM_CROCHET(TServices, CouleurAbsencePlace, "WinPlAbs"),
                         ZEM_CROCHET(TServices, TexteAbsencePlace, "WinPlAbs"),
                         ZEM_CROCHET(TServices, MarqueAbsenceClasse, "WinGrilleAbsenceClasse"),
                         ZEM_CROCHET(TServices, OuvrirCoursActualise, "FicGrilleAbsenceClasse"),
                         ZEM_CROCHET(TServices, SegmentsAbsenceClasse, "WinGrilleAbsenceClasse"),
                     });
  Traduction::AjouterTextes(TextesInfosBlocs);
  // Anything placed in Services before this point is lost, and lookups use Associees until a hook
  // is set.
  Services = {};
}

// Drops the hooks, after which RessourcesAssociees falls back on Associees.
void Finaliser() { Services = {}; }

}  // namespace zem::InfosBlocs
