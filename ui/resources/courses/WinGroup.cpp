/*
 * Names groups of classes and parts of classes, and keeps the courses linked to a group in step
 * with its components. Naming starts from the selected course: its classes and parts over the
 * selected weeks become the components of a new group, or are compared with those of the group
 * already bearing that name, and the group then replaces the others in the course for the periods
 * that match. The work runs on the current records of shared tables, so functions guard table
 * positions and go back to their course before each change. Dialogs, sound and block drawing come
 * in through the Services hooks.
 */
#include "ui/resources/courses/WinGroup.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "features/services/WinServiceRepartitionCours.h"
#include "framework/Crochets.h"
#include "framework/Format.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationGroupeMatiere.h"
#include "model/resources/WinGroupe.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "ui/controls/noyau/Patienc2.h"
#include "ui/controls/noyau/VclDialogue.h"
#include "ui/lists/WinTri.h"

namespace zem::WinGroup {

namespace {

namespace RCR = WinRelationCoursRessource;
namespace RGC = WinRelationGroupeComposante;
namespace SR = WinServiceRepartition;
using Traduction::Traduire;
using TNumeros = std::vector<std::uint32_t>;

const Traduction::TTexte TextesGroup[] = {
    {"WinGroupPourNommerLeGroupe",
     "Une classe ou une partie de classe de ce cours n'y est que sur une partie de ses semaines : "
     "choisissez d'abord la période dans la barre des périodes pour nommer le groupe."},
    {"WinGroupTraitementEnCours", "Traitement en cours..."},
    {"WinGroupNomDejaDansListe",
     "Ce nom de groupe est déjà utilisé par un groupe qui n'a pas les mêmes classes."},
    {"WinGroupNomsEpuises",
     "Tous les noms numérotés de ce groupe sont pris : le groupe n'a pas été créé."},
};

void Informer(const std::string& texte) {
  VclDialogue::AfficherMessage(true, texte, {}, gmInformation, TBoutonsMessage{mdbOk});
}

void Bip() {
  if (Services.Bip) Services.Bip();
}

// The lookup moves the group table when it finds the name, hence the guard around it.
bool NomLibre(const std::string& nom) {
  TGardePosition garde(WinGroupe::Unite());
  return !WinGroupe::AllerAuGroupeDeNom(nom);
}

// The length counts bytes, and a shorter text comes back unchanged.
std::string Couper(std::string texte, std::size_t longueur) {
  if (texte.size() > longueur) texte.resize(longueur);
  return texte;
}

// The groups of a course over the weeks, in ascending number.
TNumeros GroupesDuCours(std::uint32_t cours, const TypeDomaineHebdomadaire& w) {
  TNumeros groupes;
  TGardePosition garde(WinGroupe::Unite());
  RCR::ParcourirRessourcesDeGenreDuCours(
      cours, RCR::Groupe,
      [&](TInfosRessourceParcourue& r) {
        // A group met more than once in the walk is kept once, because callers rely on the size of
        // the list: exactly one group means one entry.
        if (std::find(groupes.begin(), groupes.end(), r.Numero) == groupes.end())
          groupes.push_back(r.Numero);
        return false;
      },
      nullptr, false, false, false, w);
  std::sort(groupes.begin(), groupes.end());
  return groupes;
}

// The components of a group are exactly these classes and parts (sorted).
bool ComposantesEgales(std::uint32_t groupe, const TNumeros& classes, const TNumeros& parties) {
  // The comparison works on the current group, so the group must be reached first; a number that
  // no longer exists gives false.
  TGardePosition garde(WinGroupe::Unite());
  return WinGroupe::AllerAuGroupe(groupe) &&
         WinGroupe::ComposantesDuGroupeCourantEgales(classes, parties);
}

// The teaching courses linked to a group over the whole year.
TNumeros CoursDuGroupe(std::uint32_t groupe) {
  // The numbers are gathered before any caller touches a course, so the links are not changed
  // while they are being walked. The callback reads the course from the table's current record,
  // not from its argument.
  TNumeros cours;
  TGardePosition garde(WinCours::Unite());
  RCR::ParcourirCoursDeRessource(
      RCR::Groupe, groupe, WinCours::Enseignement,
      [&](void*) {
        const std::uint32_t n = WinCours::Unite().NumeroCourant();
        if (std::find(cours.begin(), cours.end(), n) == cours.end()) cours.push_back(n);
        return false;
      },
      nullptr, false, true, false, WinDomaine::AnneeComplete);
  return cours;
}

// A resource put into or taken out of the current course over the weeks.
void Changer(std::uint8_t genre, std::uint32_t ancienne, std::uint32_t nouvelle,
             const TypeDomaineHebdomadaire& semaines) {
  // Zero stands for no resource: (genre, 0, x) puts x in and (genre, x, 0) takes x out, the count
  // of replaced resources being 1 only when there is an old one. It acts on the current course,
  // which is why callers go to their course just before calling it.
  SR::RemplacerRessourceDuCours(genre, ancienne, ancienne ? 1 : 0, nouvelle,
                                WinCours::PlaceNonPlace(), semaines, false);
}

// The group's level from its single component's class.
void NiveauDUneSeuleComposante(std::uint32_t groupe) {
  // With no component, or with several, the level of the group is left as it is.
  if (RGC::NombreDeComposantesDuGroupe(groupe) != 1) return;
  TGardePosition garde(WinGroupe::Unite());
  if (WinGroupe::AllerAuGroupe(groupe)) WinGroupe::AppliquerNiveauDesClassesAuGroupeCourant();
}

// The course made current: the course's classes and parts are each linked
// to it during only some of its potential weeks.
bool ComposanteSurUnePartieDesSemaines(std::uint32_t cours) {
  const TCours* c = WinCours::Unite().Vue().Si(cours);
  if (!c) return false;
  const TypeDomaineHebdomadaire potentiel = c->DomainePotentiel;
  bool partielle = false;
  for (const std::uint8_t genre : {RCR::Classe, RCR::PartieDeClasse})
    RCR::ParcourirRessourcesDeGenreDuCours(
        cours, genre,
        [&](TInfosRessourceParcourue& r) {
          // Only the weeks the link shares with the course's potential weeks count. With potential
          // weeks 1 to 10, a class linked on 1 to 5 is partial, one linked on 1 to 20 is not, and
          // one linked only on 20 to 30 shares nothing and is ignored.
          const TypeDomaineHebdomadaire s =
              RCR::SemainesRessourceDansCours(genre, r.Numero, cours, WinDomaine::AnneeComplete) *
              potentiel;
          // The earlier result is carried over because the walk over the parts still starts after
          // a class has been found partial.
          partielle = partielle || (!s.Vide() && s != potentiel);
          return partielle;
        },
        nullptr, false, false, false, WinDomaine::AnneeComplete);
  return partielle;
}

void ActualiserApresChangement() {
  WinAffichage::ActualiserAffichage(true, 0, 1, 1);
  if (Services.RedessinerBlocs) Services.RedessinerBlocs();
}

}  // namespace

// ---- Names

std::string NomGroupeUnique(std::string_view lettre, std::string_view prefixe,
                            std::string_view base) {
  // With a base, the upper-cased name is tried as it stands, cut to 16 bytes, then with a number
  // from 01 to 99. The root is cut to 14 so that the two digits fit: ITALIEN RENFORCE, when taken,
  // becomes ITALIEN RENFOR01. An empty result means that all of these names are taken.
  if (!base.empty()) {
    const std::string nom = Couper(MajusculesAnsi(base), 16);
    if (NomLibre(nom)) return nom;
    const std::string racine = Couper(nom, 14);
    for (int i = 1; i <= 99; ++i) {
      std::string n = racine;
      n += Format("%.2d", i);
      if (NomLibre(n)) return n;
    }
    return {};
  }
  // Without a base, the root is the letter followed by at most six bytes of the prefix.
  std::string racine = MajusculesAnsi(lettre);
  racine += MajusculesAnsi(prefixe.substr(0, std::min<std::size_t>(prefixe.size(), 6)));
  racine = Couper(racine, 16);
  // One more number than there are groups always finds a free name.
  const std::uint32_t limite = WinGroupe::NombreDeGroupes() + 1;
  for (std::uint32_t i = 1; i <= limite; ++i) {
    std::string n = racine;
    // The G is written only before a single digit: letter A with prefix 5B gives A5BG1 to A5BG9,
    // then A5B10.
    n += i <= 9 ? Format("G%d", static_cast<std::int32_t>(i))
                : Format("%d", static_cast<std::int32_t>(i));
    n = Couper(n, 16);
    if (NomLibre(n)) return n;
  }
  return {};
}

// Recognises a generated name by two signs together: the group has a link to a subject, and its
// name has its first space in second position and ends with two digits. A MATHS01 passes; A MATHS
// and AB MATHS01 do not.
bool EstNomGroupeGenere(std::uint32_t groupe) {
  const TGroupe* g = WinGroupe::Unite().Vue().Si(groupe);
  if (!g) return false;
  {
    TGardePosition garde(WinRelationGroupeMatiere::Unite());
    if (!WinRelationGroupeMatiere::AllerALaRelationGroupeMatiereDuGroupe(groupe)) return false;
  }
  const std::string_view nom = g->Nom.vue();
  const auto chiffre = [](char c) { return c >= '0' && c <= '9'; };
  return nom.size() >= 2 && nom.find(' ') == 1 && chiffre(nom[nom.size() - 1]) &&
         chiffre(nom[nom.size() - 2]);
}

// ---- Covering

bool ClassesCouvertesParGroupe(const TypeDomaineHebdomadaire& w) {
  // True when the current course has exactly one group over the weeks and each of its classes and
  // parts is a component of it. The reverse is not checked, so the group may hold further
  // components, and a course with one group and no class or part counts as covered.
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  if (cours == 0) return false;
  const TNumeros groupes = GroupesDuCours(cours, w);
  if (groupes.size() != 1) return false;
  TNumeros classes, parties;
  RGC::ClassesEtPartiesDuCours(cours, w, classes, parties);
  for (const std::uint32_t c : classes)
    if (!RGC::ExisteComposanteDuGroupe(groupes[0], RCR::Classe, c)) return false;
  for (const std::uint32_t p : parties)
    if (!RGC::ExisteComposanteDuGroupe(groupes[0], RCR::PartieDeClasse, p)) return false;
  return true;
}

// Tells whether the current course still needs a group, period by period: the walk goes through
// the periods of its calendar that meet its potential weeks and stops at the first one not
// covered.
bool GroupeAGenerer() {
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  const TCours* c = WinCours::Unite().Vue().Si(cours);
  if (!c) return false;
  const TypeDomaineHebdomadaire potentiel = c->DomainePotentiel;
  bool aGenerer = false, periode = false;
  {
    TGardePosition garde(WinPeriode::Unite());
    WinPeriode::ParcourirPeriodesDuCalendrier(
        c->Calendrier,
        [&] {
          // Records that a period was met; otherwise a calendar without a matching period would
          // look like a course fully covered, instead of being tested over the whole year.
          periode = true;
          aGenerer = !ClassesCouvertesParGroupe(WinPeriode::Unite().Tampon()->DomainePeriode);
          return aGenerer;
        },
        true, true, [&] { return WinPeriode::PeriodeCouranteRencontre(potentiel); });
  }
  // The walk may leave the course table elsewhere, and both the test below and the caller work on
  // the current course.
  WinCours::AllerAuCours(cours);
  return periode ? aGenerer : !ClassesCouvertesParGroupe(WinDomaine::AnneeComplete);
}

// ---- Components

bool AjouterComposanteAuGroupe(std::uint8_t genre, std::uint32_t x, std::uint32_t g) {
  // Links a class or part to the group, then carries it into the courses that use the group. When
  // the link cannot be created the function returns false before touching any course.
  TGardePosition gardeGroupes(WinGroupe::Unite());
  TGardePosition gardeCours(WinCours::Unite());
  if (!RGC::CreerRelationGroupeComposante(g, x, genre)) return false;
  for (const std::uint32_t cours : CoursDuGroupe(g)) {
    if (!WinCours::AllerAuCours(cours)) continue;
    // The component enters the course on the weeks the group has there, not on the whole year: a
    // group present on weeks 1 to 10 brings its new class on weeks 1 to 10.
    const TypeDomaineHebdomadaire semaines =
        RCR::SemainesRessourceDansCours(RCR::Groupe, g, cours, WinDomaine::AnneeComplete);
    Changer(genre, 0, x, semaines);
    // The change may have moved the course table, so the course is reached again before its sort
    // keys are computed.
    if (WinCours::AllerAuCours(cours)) WinTri::CalculerClesTriCours(6);
  }
  // The link is unique: this only restores it when a course change took it away.
  RGC::CreerRelationGroupeComposante(g, x, genre);
  {
    TGardePosition garde(WinPrecision::Unite());
    WinPrecision::ParcourirPrecisionsDeRessource(
        RCR::Groupe, g,
        [&](void*) {
          // The buffer serves as a template: only the resource and its kind are replaced, so the
          // inserted record repeats the other fields of the group's precision for the new
          // component. The group's own record stays.
          TPrecision* p = WinPrecision::Unite().Tampon();
          p->Ressource = x;
          p->GenreRessource = genre;
          WinPrecision::InsererPrecisionCourante();
          return false;
        },
        nullptr);
  }
  NiveauDUneSeuleComposante(g);
  return true;
}

// Undoes the link between a group and one component, then takes that component out of the courses
// using the group. Returns false, with nothing changed, when the link does not exist.
bool RetirerComposanteDuGroupe(std::uint8_t genre, std::uint32_t x, std::uint32_t g) {
  TGardePosition gardeCours(WinCours::Unite());
  {
    TGardePosition garde(RGC::Unite());
    if (!RGC::AllerALaRelationGroupeComposante(g, x, genre)) return false;
    RGC::SupprimerRelationGroupeComposanteCourante(false);
  }
  // The list is taken before the loop because the loop changes the very links it is built from.
  const TNumeros cours = CoursDuGroupe(g);
  for (const std::uint32_t n : cours) {
    if (!WinCours::AllerAuCours(n)) continue;
    // The groups go before the component itself, and the course is reached again between the steps
    // because each may move the table.
    SR::RetirerGroupesComposantsDuCours(genre, x, WinDomaine::AnneeComplete);
    if (WinCours::AllerAuCours(n)) Changer(genre, x, 0, WinDomaine::AnneeComplete);
    if (WinCours::AllerAuCours(n)) WinTri::CalculerClesTriCours(6);
  }
  // A group left without components is taken out of its courses. The list is read again since the
  // loop above may already have removed the group from some of them.
  if (RGC::NombreDeComposantesDuGroupe(g) == 0)
    for (const std::uint32_t n : CoursDuGroupe(g))
      if (WinCours::AllerAuCours(n)) Changer(RCR::Groupe, g, 0, WinDomaine::AnneeComplete);
  WinRubri::AffichageSelectionAFaire = true;
  return true;
}

// ---- Applying a group

void AppliquerGroupeAuCours(std::uint32_t groupe, std::uint32_t cours) {
  // Puts the group into the course on those periods where the course's classes and parts are
  // exactly the group's components, replacing the other groups there. Other periods keep their
  // groups.
  TGardePosition gardeGroupes(WinGroupe::Unite());
  if (!WinCours::AllerAuCours(cours)) return;
  // A copy, because the buffer changes with each move and the original potential weeks and
  // alternance are needed at the end.
  const TCours c = *WinCours::Unite().Tampon();
  TNumeros composantesClasses, composantesParties;
  RGC::ParcourirComposantesDuGroupe(groupe, [&](std::uint8_t genre, std::uint32_t n) {
    (genre == RCR::Classe ? composantesClasses : composantesParties).push_back(n);
    return false;
  });
  // Vector equality depends on order, so the components are sorted before being compared with the
  // course's lists.
  std::sort(composantesClasses.begin(), composantesClasses.end());
  std::sort(composantesParties.begin(), composantesParties.end());
  TypeDomaineHebdomadaire semaines;
  // Adds the weeks of a period only on an exact match. For a group of 3A and 3B, a period where
  // the course has both is kept, while one where it has 3A alone is passed over.
  const auto essayer = [&](const TypeDomaineHebdomadaire& periode) {
    TNumeros classes, parties;
    RGC::ClassesEtPartiesDuCours(cours, periode, classes, parties);
    if (classes == composantesClasses && parties == composantesParties) semaines += periode;
  };
  bool periode = false;
  {
    TGardePosition garde(WinPeriode::Unite());
    WinPeriode::ParcourirPeriodesDuCalendrier(
        c.Calendrier,
        [&] {
          periode = true;
          essayer(WinPeriode::Unite().Tampon()->DomainePeriode * c.DomainePotentiel);
          return false;
        },
        true, true, [&] { return WinPeriode::PeriodeCouranteRencontre(c.DomainePotentiel); });
  }
  // Without any period to walk, the potential weeks are tried as a single period, or the whole
  // year when the course has none.
  if (!periode) essayer(c.DomainePotentiel.Vide() ? WinDomaine::AnneeComplete : c.DomainePotentiel);
  if (!semaines.Vide() && WinCours::AllerAuCours(cours)) {
    // The other groups leave first, over the matching weeks only; the group itself is skipped in
    // case it is already there.
    for (const std::uint32_t ancien : GroupesDuCours(cours, semaines))
      if (ancien != groupe && WinCours::AllerAuCours(cours)) Changer(RCR::Groupe, ancien, 0, semaines);
    if (WinCours::AllerAuCours(cours)) Changer(RCR::Groupe, 0, groupe, semaines);
    // Changing resources can alter the potential weeks; when they differ from the copy, the saved
    // alternance is applied again.
    if (WinCours::AllerAuCours(cours) &&
        WinCours::Unite().Tampon()->DomainePotentiel != c.DomainePotentiel)
      WinCours::ModifierAlternanceCoursCourant(c.Alternance);
  }
  // The selection is rebuilt even when no period matched.
  if (WinCours::AllerAuCours(cours))
    WinRubri::AjouterCoursCourantASelection(false, true, WinRubri::SelectionCourante(),
                                            WinDomaine::SemainesSelectionnees);
}

// ---- The Edit menu's commands

void NommerRegroupement() {
  // Names the gathering of classes of the first selected course. A new name creates a group; a
  // name already in use is accepted only if that group has the same components over the selected
  // weeks.
  TSelectionCours& selection = WinRubri::SelectionCourante();
  if (selection.Cours.Nombre == 0) return;
  const std::uint32_t cours = selection.Cours.Valeur(1);
  if (!WinCours::Unite().Vue().Si(cours)) return;
  const TypeDomaineHebdomadaire w = WinDomaine::SemainesSelectionnees;
  // Over the whole year, a class present on only some of the weeks would give no single set of
  // components, so the user is asked to choose a period first.
  if (w == WinDomaine::AnneeComplete && ComposanteSurUnePartieDesSemaines(cours)) {
    Informer(Traduire("WinGroupPourNommerLeGroupe"));
    return;
  }
  if (Services.CacherBlocs) Services.CacherBlocs();
  std::string nom;
  if (Services.SaisirNomGroupe && Services.SaisirNomGroupe(nom) && !nom.empty()) {
    TNumeros classes, parties;
    RGC::ClassesEtPartiesDuCours(cours, w, classes, parties);
    TGardePosition garde(WinGroupe::Unite());
    if (WinGroupe::CreerGroupe(nom)) {
      // The number is read while the new group is current, before the steps below move the table.
      const std::uint32_t groupe = WinGroupe::Unite().NumeroCourant();
      // A group made for a course joins the extraction of the groups.
      WinGroupe::Unite().Tampon()->EstExtrait = true;
      Xi::Modifier(WinGroupe::Unite().Handle());
      Patienc2::ExecuterAvecPatience(Traduire("WinGroupTraitementEnCours"), [&] {
        // The components must be in place before the group is applied, since applying compares
        // them with the course's classes and parts and an empty group would not match.
        for (const std::uint32_t c : classes) AjouterComposanteAuGroupe(RCR::Classe, c, groupe);
        for (const std::uint32_t p : parties)
          AjouterComposanteAuGroupe(RCR::PartieDeClasse, p, groupe);
        AppliquerGroupeAuCours(groupe, cours);
      });
      ActualiserApresChangement();
    } else if (WinGroupe::AllerAuGroupeDeNom(nom) &&
               ComposantesEgales(WinGroupe::Unite().NumeroCourant(), classes, parties)) {
      AppliquerGroupeAuCours(WinGroupe::Unite().NumeroCourant(), cours);
      ActualiserApresChangement();
    } else {
      Bip();
      Informer(Traduire("WinGroupNomDejaDansListe"));
    }
  }
  // Reached after a cancelled entry or a refused name too, so the course sheet is signalled in
  // each case once the blocks have been hidden.
  WinRubri::SignalerFicheCours(WinRubri::SelectionCourante(), true);
}

void ModifierNomGroupe() {
  TSelectionCours& selection = WinRubri::SelectionCourante();
  TNoeudSelection* noeud = nullptr;
  // The first node of the group category with a number is taken; nodes numbered 0 hold no group.
  for (TNoeudSelection* n = selection.Noeuds.get(); n; n = n->Suivant.get())
    if (n->Categorie == WinRubri::CategorieGroupe && n->Numero != 0) {
      noeud = n;
      break;
    }
  if (!noeud) return;
  const std::uint32_t groupe = static_cast<std::uint32_t>(noeud->Numero);
  const TGroupe* g = WinGroupe::Unite().Vue().Si(groupe);
  if (!g) return;
  if (Services.CacherBlocs) Services.CacherBlocs();
  std::string nom = g->Nom.str();
  if (Services.SaisirNomGroupe && Services.SaisirNomGroupe(nom) && !nom.empty()) {
    // An unchanged name does nothing. A changed one that the rename refuses is reported with the
    // same message as on creation.
    if (nom != g->Nom.str() && WinGroupe::ModifierNomGroupe(groupe, nom)) {
      ActualiserApresChangement();
    } else if (nom != g->Nom.str()) {
      Bip();
      Informer(Traduire("WinGroupNomDejaDansListe"));
    }
  }
  WinRubri::SignalerFicheCours(WinRubri::SelectionCourante(), true);
}

// Gives the state for exactly one selected course; the outputs are reset first, so each early
// return leaves false and 0.
void EtatRegroupement(bool& nomme, std::int32_t& classesEtParties) {
  nomme = false;
  classesEtParties = 0;
  const TSelectionCours& selection = WinRubri::SelectionCourante();
  if (selection.Cours.Nombre != 1) return;
  const std::uint32_t cours = selection.Cours.Valeur(1);
  TGardePosition garde(WinCours::Unite());
  if (!WinCours::AllerAuCours(cours)) return;
  const TypeDomaineHebdomadaire w = WinDomaine::SemainesSelectionnees;
  TNumeros classes, parties;
  RGC::ClassesEtPartiesDuCours(cours, w, classes, parties);
  classesEtParties = static_cast<std::int32_t>(classes.size() + parties.size());
  // The count is tested as well because a course with a group but no class or part would otherwise
  // pass as covered.
  nomme = classesEtParties > 0 && ClassesCouvertesParGroupe(w);
}

void Initialiser() {
  Traduction::AjouterTextes(TextesGroup);
  Crochets::Declarer("WinGroup::Services", "zem_ui_resources_courses", Services,
                     {ZEM_CROCHET(TServices, SaisirNomGroupe, "FicNomGroupe"),
                      ZEM_CROCHET_PROVISOIRE(TServices, CacherBlocs),
                      ZEM_CROCHET_PROVISOIRE(TServices, RedessinerBlocs),
                      ZEM_CROCHET(TServices, Bip, "FicNomGroupe")});
  // Resets the hooks to their defaults, so they have to be filled after this call.
  Services = {};
  // The course model reaches the test through this hook and calls it with its course current.
  WinCours::Services.ClassesHorsGroupeUnique = [] { return GroupeAGenerer(); };
}

}  // namespace zem::WinGroup
