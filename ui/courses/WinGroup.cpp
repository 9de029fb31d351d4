/*
 * Finds, makes, names, applies and merges the groups that gather the classes and parts of classes
 * of a course. The central path is AffecterGroupeAuCours, which works on the current course: it
 * reads the course's components, looks for a group of exactly those components, makes one through
 * CreerGroupePourCours when needed, then swaps it in. Its choices depend on shared switches
 * (Seuil, ModeGeneration, ModeRemplacement, RegleMultiProfesseurs), set by the generation entry
 * points or the distribution hook just before the call, and it leaves its outcome in
 * DernierGroupeCree. Many helpers move the current course or group, so callers go back to their
 * course by number before each change. Initialiser registers the texts and connects the hooks.
 */
#include "ui/courses/WinGroup.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "model/repartition/WinRepar.h"
#include "model/repartition/WinServiceRepartitionCours.h"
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
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinRelationGroupeMatiere.h"
#include "model/relations/WinRessourceLibre.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "store/Comparai.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "framework/noyau/Patienc2.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/lists/WinAffMatiere.h"
#include "ui/lists/WinTri.h"

namespace zem::WinGroup {

namespace {

namespace RCR = WinRelationCoursRessource;
namespace RGC = WinRelationGroupeComposante;
namespace SR = WinServiceRepartition;
using Traduction::Traduire;
using TNumeros = std::vector<std::uint32_t>;

// Each text is fetched by its key through Traduire once Initialiser has registered the table. In
// the confirmation the order of the two %s matters: the first receives the group that disappears,
// the second the one that is kept.
const Traduction::TTexte TextesGroup[] = {
    {"WinGroupPourNommerLeGroupe",
     "Une classe ou une partie de classe de ce cours n'y est que sur une partie de ses semaines : "
     "choisissez d'abord la période dans la barre des périodes pour nommer le groupe."},
    {"WinGroupTraitementEnCours", "Traitement en cours..."},
    {"WinGroupNomDejaDansListe",
     "Ce nom de groupe est déjà utilisé par un groupe qui n'a pas les mêmes classes."},
    {"WinGroupCompIssuesMemeClasse",
     "Les deux groupes doivent être composés des mêmes classes pour être identifiés."},
    {"WinGroupConfirmerIdentification", "Identifier le groupe %s au groupe %s ?"},
    {"WinGroupIdentificationterminee", "L'identification des groupes est terminée."},
    {"WinGroupIdentificationimpossible", "L'identification des groupes est impossible :"},
    {"WinGroupIncompatibles", "le groupe conservé n'est pas libre à la place d'un des cours."},
    {"WinGroupNomsEpuises",
     "Tous les noms numérotés de ce groupe sont pris : le groupe n'a pas été créé."},
};

// The distribution's (course, subject) pairs: a record store of the
// program, nil while no distribution runs.
struct TCorrespondance {
  // The record doubles as the search buffer: callers fill these two fields, then insert or search.
  // Together they form the key of the index, the course first and the subject second.
  std::uint32_t Cours;
  std::uint32_t Matiere;
};
constexpr std::uint32_t IndexCoursMatiere = 1;
// A null pointer is itself the sign that no distribution is running. AjouterCorrespondance and
// MatiereCorrespondante test it before touching the buffer.
TCorrespondance* Correspondances = nullptr;

void Informer(const std::string& texte) {
  VclDialogue::AfficherMessage(true, texte, {}, gmInformation, TBoutonsMessage{mdbOk});
}

void Bip() {
  if (Services.Bip) Services.Bip();
}

// An unknown number gives an empty name instead of failing, so the result can go straight into a
// message or a comparison.
std::string NomDe(std::uint32_t groupe) {
  const TGroupe* g = WinGroupe::Unite().Vue().Si(groupe);
  return g ? g->Nom.str() : std::string();
}

// The search by name moves the current group when it succeeds, hence the guard around it. Callers
// try many names in a row, sometimes while they are working on another group.
bool NomLibre(const std::string& nom) {
  TGardePosition garde(WinGroupe::Unite());
  return !WinGroupe::AllerAuGroupeDeNom(nom);
}

// The length is counted in bytes. Group names are held to 16, and to 14 when a two-digit suffix
// has to follow.
std::string Couper(std::string texte, std::size_t longueur) {
  if (texte.size() > longueur) texte.resize(longueur);
  return texte;
}

// The groups of a course over the weeks, in ascending number.
TNumeros GroupesDuCours(std::uint32_t cours, const TypeDomaineHebdomadaire& w) {
  // A group linked to the course through several relations is kept once. ClassesCouvertesParGroupe
  // relies on this, since it tests that the list holds exactly one number.
  TNumeros groupes;
  TGardePosition garde(WinGroupe::Unite());
  RCR::ParcourirRessourcesDeGenreDuCours(
      cours, RCR::Groupe,
      [&](TInfosRessourceParcourue& r) {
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
  // Going to the group comes first because the comparison works on the current group. An unknown
  // group answers false. Both lists must already be sorted.
  TGardePosition garde(WinGroupe::Unite());
  return WinGroupe::AllerAuGroupe(groupe) &&
         WinGroupe::ComposantesDuGroupeCourantEgales(classes, parties);
}

// The teaching courses linked to a group over the whole year.
TNumeros CoursDuGroupe(std::uint32_t groupe) {
  // The numbers are gathered before anything is changed, so callers can alter the links of these
  // courses without disturbing the walk they came from. The list has no duplicates but keeps the
  // order of the walk, not ascending numbers.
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
  // Zero stands for no resource: an old number of 0 makes a plain addition, with 0 resources to
  // take out, and a new number of 0 makes a plain removal. The change applies to the current
  // course, so callers must go to it first.
  SR::RemplacerRessourceDuCours(genre, ancienne, ancienne ? 1 : 0, nouvelle,
                                WinCours::PlaceNonPlace(), semaines, false);
}

// The group's level from its single component's class.
void NiveauDUneSeuleComposante(std::uint32_t groupe) {
  // With no component or more than one, the level is left as it is. Calling this after each
  // addition therefore sets the level from the first component and leaves it alone from the second
  // on.
  if (RGC::NombreDeComposantesDuGroupe(groupe) != 1) return;
  TGardePosition garde(WinGroupe::Unite());
  if (WinGroupe::AllerAuGroupe(groupe)) WinGroupe::AppliquerNiveauDesClassesAuGroupeCourant();
}

// The course made current: the course's classes and parts are each linked
// to it during only some of its potential weeks.
bool ComposanteSurUnePartieDesSemaines(std::uint32_t cours) {
  const TCours* c = WinCours::Unite().Vue().Si(cours);
  if (!c) return false;
  // The domain is copied because the walks below may move the current record.
  const TypeDomaineHebdomadaire potentiel = c->DomainePotentiel;
  bool partielle = false;
  for (const std::uint8_t genre : {RCR::Classe, RCR::PartieDeClasse})
    RCR::ParcourirRessourcesDeGenreDuCours(
        cours, genre,
        [&](TInfosRessourceParcourue& r) {
          // The weeks of the link are first restricted to the course's potential weeks. With a
          // course possible in weeks 1 to 30, a class linked in weeks 1 to 15 is partial, while a
          // class linked over the whole year gives 1 to 30 and is not. An empty intersection does
          // not count. One partial component is enough and ends the walk.
          const TypeDomaineHebdomadaire s =
              RCR::SemainesRessourceDansCours(genre, r.Numero, cours, WinDomaine::AnneeComplete) *
              potentiel;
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
  // With a wanted name, the name itself is tried, then its first 14 characters followed by 01 to
  // 99. For "Latin" the candidates are LATIN, LATIN01, LATIN02 and so on. An empty result means
  // that those hundred names are taken, and callers must test for it.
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
  // Without a wanted name, the root is the letter followed by at most 6 characters of the prefix.
  // The number follows a G up to 9 and stands alone from 10 on: letter A and prefix ANGL give
  // AANGLG1 to AANGLG9, then AANGL10.
  std::string racine = MajusculesAnsi(lettre);
  racine += MajusculesAnsi(prefixe.substr(0, std::min<std::size_t>(prefixe.size(), 6)));
  racine = Couper(racine, 16);
  // One more number than there are groups always finds a free name.
  const std::uint32_t limite = WinGroupe::NombreDeGroupes() + 1;
  for (std::uint32_t i = 1; i <= limite; ++i) {
    std::string n = racine;
    n += i <= 9 ? Format("G%d", static_cast<std::int32_t>(i))
                : Format("%d", static_cast<std::int32_t>(i));
    n = Couper(n, 16);
    if (NomLibre(n)) return n;
  }
  return {};
}

// Decides whether a name may be replaced by a better one. The group must be linked to a subject,
// and its name must have its first space in second position and end with two digits: "A ANGL01"
// passes, while "AANGL01" has no space and "A 5" has a single digit at the end.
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
  // Works on the current course. Exactly one group must be linked over the weeks, and each class
  // and part of the course must be among its components. The group may hold more than the course
  // does. A course with one group and no class counts as covered, while a course with no group
  // does not, even if it has no class either.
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

bool GroupeAGenerer() {
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  const TCours* c = WinCours::Unite().Vue().Si(cours);
  if (!c) return false;
  const TypeDomaineHebdomadaire potentiel = c->DomainePotentiel;
  // Each period of the calendar that meets the potential weeks is tested separately, because a
  // course may have one group in one period and another in the next. Over the whole year it would
  // then show two groups and look uncovered. The first uncovered period ends the walk, which keeps
  // the answer from being overwritten by a later, covered one.
  bool aGenerer = false, periode = false;
  {
    TGardePosition garde(WinPeriode::Unite());
    WinPeriode::ParcourirPeriodesDuCalendrier(
        c->Calendrier,
        [&] {
          periode = true;
          aGenerer = !ClassesCouvertesParGroupe(WinPeriode::Unite().Tampon()->DomainePeriode);
          return aGenerer;
        },
        true, true, [&] { return WinPeriode::PeriodeCouranteRencontre(potentiel); });
  }
  // The whole-year test below reads the current course, so that course is made current again after
  // the walk. The test serves only when no period was met.
  WinCours::AllerAuCours(cours);
  return periode ? aGenerer : !ClassesCouvertesParGroupe(WinDomaine::AnneeComplete);
}

// ---- Generation

namespace {

// The groups whose components are exactly the course's classes and parts
// over the weeks, in name order.
TNumeros GroupesDesComposantes(std::uint32_t cours, const TypeDomaineHebdomadaire& w) {
  TListeNumeros liste{};
  Traces::InitialiserListe(liste);
  {
    // The search works with the current group, so its position is guarded while the list is
    // filled.
    TGardePosition garde(WinGroupe::Unite());
    RGC::ChercherGroupesDuCours(cours, w, liste);
  }
  TNumeros groupes;
  // The program's list is numbered from 1, unlike the vector it is copied into, and must be
  // released once copied.
  for (std::uint32_t i = 1; i <= liste.Nombre; ++i) groupes.push_back(liste.Valeur(i));
  Traces::LibererListe(liste);
  // The order decides which group is taken, since callers use the first of the list. Groups with
  // equal names keep the order in which they were found.
  std::stable_sort(groupes.begin(), groupes.end(), [](std::uint32_t a, std::uint32_t b) {
    return ComparerTexteLocale(NomDe(a), NomDe(b), true) < 0;
  });
  return groupes;
}

// The first group so named (N, N cut to 14, then N cut to 14 and 01 to 99)
// whose components are exactly the course's classes and parts over the year.
std::uint32_t ChercherGroupeNomme(std::uint32_t cours, const std::string& nom) {
  // The candidates follow the pattern NomGroupeUnique uses to resolve a clash, so a group that was
  // created as NAME01 because NAME was taken is found again from NAME. A group with the right name
  // but other components is passed over and the next name is tried.
  std::vector<std::string> noms = {Couper(nom, 16), Couper(nom, 14)};
  for (int i = 1; i <= 99; ++i) {
    std::string n = Couper(nom, 14);
    n += Format("%.2d", i);
    noms.push_back(n);
  }
  TGardePosition garde(WinGroupe::Unite());
  for (const std::string& n : noms)
    if (WinGroupe::AllerAuGroupeDeNom(n) && RGC::EstGroupeDuCours(cours))
      return WinGroupe::Unite().NumeroCourant();
  return 0;
}

// Among the groups of exactly the course's components: with one teacher,
// the first already linked to the course's parent (the course itself
// without one) over the weeks; otherwise, or when none is, the first.
std::uint32_t ChoisirGroupe(const TNumeros& groupes, std::uint32_t cours,
                            const TypeDomaineHebdomadaire& w, std::uint32_t professeurs) {
  if (groupes.empty()) return 0;
  if (professeurs == 1) {
    const TCours* c = WinCours::Unite().Vue().Si(cours);
    // A child course is judged by its father's links: a group that the father already uses is
    // preferred, so that both share it.
    const std::uint32_t pere = c && c->Parente == WinCours::CoursFils ? c->CoursPere : cours;
    for (const std::uint32_t g : groupes)
      if (RCR::RessourceDansCours(RCR::Groupe, g, pere, w, false, true)) return g;
  }
  return groupes.front();
}

}  // namespace

// The new group takes its subject, its name and its components from the course over the whole
// year, but it is not linked to the course here: that is left to AffecterGroupeAuCours. On failure
// the function returns false with groupe at 0.
bool CreerGroupePourCours(std::uint32_t cours, std::string_view nom, std::uint32_t& groupe) {
  groupe = 0;
  TGardePosition gardeCours(WinCours::Unite());
  TGardePosition gardeMatieres(WinMatiere::Unite());
  const TCours* c = WinCours::Unite().Vue().Si(cours);
  if (!c) return false;
  // The subject: the course's, or the own subject of its first teacher link
  // that names another.
  std::uint32_t matiere = c->Matiere;
  const std::uint32_t parDefaut = WinMatiere::NumeroMatiereParDefaut();
  // A teacher link counts when its subject is set, is not the default one and differs from the
  // course's. The first such link wins.
  for (const std::uint32_t r : RCR::RelationsDuCours(cours, RCR::Professeur)) {
    const TRelationCoursRessource* l = RCR::Unite().Vue().Si(r);
    if (l && l->Matiere != 0 && l->Matiere != parDefaut && l->Matiere != c->Matiere) {
      matiere = l->Matiere;
      break;
    }
  }
  // The subject the distribution noted for a course it made comes first.
  if (const std::uint32_t notee = MatiereCorrespondante(cours); notee != 0) matiere = notee;
  const TMatiere* m = WinMatiere::Unite().Vue().Si(matiere);
  const std::string prefixe = m ? Couper(MajusculesAnsi(m->Code.vue()), 6) : std::string();
  // The letter: the first of the name of the course's lowest-numbered class.
  TNumeros classes, parties;
  RGC::ClassesEtPartiesDuCours(cours, WinDomaine::AnneeComplete, classes, parties);
  // The classes of the parts compete with the classes linked directly. With classes 12 and 15 and
  // a part of class 9, the letter comes from class 9. If no class is found the letter stays empty
  // and the name starts with the subject code.
  std::uint32_t premiere = classes.empty() ? 0 : classes.front();
  for (const std::uint32_t p : parties)
    if (const TPartieDeClasse* pc = WinPartieDeClasse::Unite().Vue().Si(p))
      if (premiere == 0 || pc->Classe < premiere) premiere = pc->Classe;
  std::string lettre;
  if (const TClasse* k = WinClasse::Unite().Vue().Si(premiere); k && k->Nom.size() > 0)
    lettre = std::string(1, k->Nom.vue()[0]);
  const std::string unique = NomGroupeUnique(lettre, prefixe, nom);
  // Empty only when a name was asked for and its numbered forms ran out. The user is told, and
  // nothing has been written yet.
  if (unique.empty()) {
    Informer(Traduire("WinGroupNomsEpuises"));
    return false;
  }
  TGardePosition gardeGroupes(WinGroupe::Unite());
  if (!WinGroupe::CreerGroupe(unique)) return false;
  groupe = WinGroupe::Unite().NumeroCourant();
  // Creation leaves the new group current, so its record can be marked as extracted and written
  // back at once. This must come before any call that moves the current group.
  WinGroupe::Unite().Tampon()->EstExtrait = true;
  Xi::Modifier(WinGroupe::Unite().Handle());
  if (m) WinRelationGroupeMatiere::CreerRelationGroupeMatiere(groupe, matiere);
  // The level is reapplied after each link, but only the very first component has an effect,
  // because the helper does nothing once the group has two.
  for (const std::uint32_t k : classes) {
    RGC::CreerRelationGroupeComposante(groupe, k, RCR::Classe);
    NiveauDUneSeuleComposante(groupe);
  }
  for (const std::uint32_t p : parties) {
    RGC::CreerRelationGroupeComposante(groupe, p, RCR::PartieDeClasse);
    NiveauDUneSeuleComposante(groupe);
  }
  UniteTable::SignalerBaseModifiee();
  return true;
}

void AffecterGroupeAuCours() {
  TParametresGroupe p;
  // The rule is raised for this call alone, then given back its former value. It changes the path
  // of a course that has several teachers and is not co-taught: such a course can then receive
  // only an existing group.
  p.Semaines = WinDomaine::AnneeComplete;
  // Without parameters: only an existing group, in replace mode.
  const bool regle = RegleMultiProfesseurs;
  RegleMultiProfesseurs = true;
  AffecterGroupeAuCours(p);
  RegleMultiProfesseurs = regle;
}

// Gives the current teaching course the group that matches its classes and parts over the given
// weeks, an empty domain meaning the whole year. It does nothing for another kind of course or for
// one without components. When no group can be found or made, the ordinary path leaves the old
// links in place.
void AffecterGroupeAuCours(const TParametresGroupe& parametres) {
  // Reset on each call, so afterwards a value other than 0 means that this very call created a
  // group. Reusing an existing one leaves it at 0.
  DernierGroupeCree = 0;
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  const TCours* c = WinCours::Unite().Vue().Si(cours);
  if (!c || c->StatutCours != WinCours::Enseignement) return;
  const TypeDomaineHebdomadaire w =
      parametres.Semaines.Vide() ? WinDomaine::AnneeComplete : parametres.Semaines;
  const std::uint32_t t = RCR::NombreRessourcesDeGenreCoursCourant(RCR::Professeur, w);
  TNumeros classes, parties;
  RGC::ClassesEtPartiesDuCours(cours, w, classes, parties);
  const std::size_t nombre = classes.size() + parties.size();
  if (nombre == 0) return;
  const TNumeros anciens = GroupesDuCours(cours, w);
  // Replaces the course's groups by the given one over the weeks. A group already linked is
  // neither removed nor added a second time. The course is made current again before each change,
  // since a change may move it.
  const auto lier = [&](std::uint32_t groupe) {
    // The old groups go only now that the new one is there.
    for (const std::uint32_t a : anciens)
      if (a != groupe && WinCours::AllerAuCours(cours)) Changer(RCR::Groupe, a, 0, w);
    if (WinCours::AllerAuCours(cours) && !RCR::RessourceDansCours(RCR::Groupe, groupe, cours, w, false, true))
      Changer(RCR::Groupe, 0, groupe, w);
  };
  // Courses with several teachers, outside co-teaching, do not get a new group under this rule. In
  // replace mode they take the first group of exactly their components, and lose their old ones if
  // there is none. Without replace mode they are left untouched.
  const bool multi = RegleMultiProfesseurs && t > 1 && !WinCours::EstCoEnseignementCoursCourant();
  if (multi) {
    if (ModeRemplacement) {
      const TNumeros groupes = GroupesDesComposantes(cours, w);
      if (!groupes.empty()) {
        lier(groupes.front());
      } else {
        for (const std::uint32_t a : anciens)
          if (WinCours::AllerAuCours(cours)) Changer(RCR::Groupe, a, 0, w);
      }
    }
  } else {
    std::string nom = Couper(parametres.Nom, 16);
    // Read before a name is derived from a part below, so that a derived name does not count as
    // given. The difference matters later: a given name leads to a creation when it is not found,
    // whereas a derived one gives way to an existing group.
    const bool nomDonne = !nom.empty();
    // Two components or more always qualify. A single one must reach the threshold: a part counts
    // for 1, and a class counts only when forced or when a name is given during generation. With
    // the threshold at 1, a lone part gets a group and a lone unnamed class does not (0 against
    // 1). With the threshold at 2, neither does.
    const std::size_t p =
        parties.size() + (parametres.Force || (ModeGeneration && nomDonne) ? classes.size() : 0);
    if (nombre > 1 || static_cast<std::int64_t>(p) >= Seuil) {
      // A single part names its group after its class and itself.
      if (nombre == 1 && parties.size() == 1 && nom.empty()) {
        const TPartieDeClasse* pc = WinPartieDeClasse::Unite().Vue().Si(parties.front());
        const TClasse* k = pc ? WinClasse::Unite().Vue().Si(pc->Classe) : nullptr;
        if (pc) {
          // The underscore takes one character, so the two lengths must add up to at most 15.
          // "3EME2" and "GR1" give 3EME2_GR1. Longer pairs keep the part's name alone, cut to 16.
          if (k && k->Nom.size() + pc->Nom.size() < 16) {
            nom = k->Nom.str();
            nom += "_";
          }
          nom += pc->Nom.str();
          nom = Couper(nom, 16);
        }
      }
      std::uint32_t groupe = 0;
      const TNumeros existants = GroupesDesComposantes(cours, w);
      if (nom.empty()) {
        if (parametres.Force || existants.empty()) {
          if (CreerGroupePourCours(cours, {}, groupe)) DernierGroupeCree = groupe;
        } else {
          groupe = ChoisirGroupe(existants, cours, w, t);
        }
      } else {
        // A group with the wanted name, or a numbered form of it, comes first. Failing that, a
        // given name leads to a new group. A derived name takes an existing group of the same
        // components, unless the call is forced or there is none.
        groupe = ChercherGroupeNomme(cours, nom);
        if (groupe == 0 && nomDonne) {
          if (CreerGroupePourCours(cours, nom, groupe)) DernierGroupeCree = groupe;
        } else if (groupe == 0) {
          if (parametres.Force || existants.empty()) {
            if (CreerGroupePourCours(cours, nom, groupe)) DernierGroupeCree = groupe;
          } else {
            groupe = ChoisirGroupe(existants, cours, w, t);
            // An existing group that bears a generated name is renamed after the part. If no free
            // form of the name is left, it keeps the old one and is used all the same.
            if (EstNomGroupeGenere(groupe)) {
              const std::string libre = NomGroupeUnique({}, {}, nom);
              if (!libre.empty()) WinGroupe::ModifierNomGroupe(groupe, libre);
            }
          }
        }
      }
      if (groupe != 0) lier(groupe);
    }
  }
  // The sort keys depend on the course's resources, so they are computed again once the links are
  // settled, even if no group was given.
  if (WinCours::AllerAuCours(cours)) WinTri::CalculerClesTriCours(6);
}

namespace {

// The course must be current when its group text is read, and again for the assignment, because
// building the text may move it. The mode set here stays in force until the next course or the end
// of the generation.
void GenererCours(std::uint32_t cours, bool remplacer) {
  if (!WinCours::AllerAuCours(cours)) return;
  ModeRemplacement = remplacer;
  TParametresGroupe p;
  p.Semaines = WinDomaine::AnneeComplete;
  p.Nom = Couper(WinAffMatiere::TexteGroupeAGenererCours(WinDomaine::AnneeComplete), 16);
  if (WinCours::AllerAuCours(cours)) AffecterGroupeAuCours(p);
}

// Holds the generation's switches for the life of one object, whatever way the function is left.
// The destructor writes fixed values, not those found on entry, so two of these must not be
// nested: the end of the inner one would end the settings of the outer one.
struct TGenerationEnCours {
  explicit TGenerationEnCours(bool regle) {
    ModeGeneration = true;
    Seuil = 1;
    RegleMultiProfesseurs = regle;
  }
  ~TGenerationEnCours() {
    Seuil = 2;
    ModeGeneration = false;
    RegleMultiProfesseurs = false;
    ModeRemplacement = true;
  }
};

// The current course is one the generation gathers: a teaching course,
// not a father, without distribution, of the current establishment when
// asked, its classes and parts not yet covered by one group over the year.
bool AGenerer(bool etablissementCourant) {
  // Tests the current course. The coverage test walks the links, so it comes last and runs only
  // for courses that passed the rest. A course with neither class nor group passes here too, and
  // AffecterGroupeAuCours then leaves it alone.
  const TCours& c = *WinCours::Unite().Tampon();
  return c.StatutCours == WinCours::Enseignement && c.Parente != WinCours::CoursPereDeFils &&
         c.ModeRepartition == 0 &&
         (!etablissementCourant || WinCours::CoursCourantDeLEtablissementCourant(true)) &&
         !ClassesCouvertesParGroupe(WinDomaine::AnneeComplete);
}

}  // namespace

void GenererGroupes(bool regleMultiProfesseurs, bool remplacer, bool etablissementCourant) {
  TGenerationEnCours generation(regleMultiProfesseurs);
  TGardePosition garde(WinCours::Unite());
  // The courses are listed first and treated after the walk, since the treatment moves the current
  // course and changes its links. Ascending numbers make the outcome independent of the order of
  // the walk, which matters because a group made for one course can serve the next.
  TNumeros cours;
  WinCours::ParcourirCours(0, [&] {
    if (AGenerer(etablissementCourant)) cours.push_back(WinCours::Unite().NumeroCourant());
    return false;
  });
  std::sort(cours.begin(), cours.end());
  for (const std::uint32_t n : cours) GenererCours(n, remplacer);
}

void GenererGroupesDesCours(const std::vector<std::uint32_t>& cours, bool regleMultiProfesseurs,
                            bool remplacer) {
  TGenerationEnCours generation(regleMultiProfesseurs);
  TGardePosition garde(WinCours::Unite());
  // Chosen first, as the whole base's generation does: a group made for one
  // course may cover the next.
  TNumeros choisis;
  // Numbers that no longer exist are skipped. The order given by the caller is kept, unlike in
  // GenererGroupes.
  for (const std::uint32_t n : cours)
    if (WinCours::Unite().Vue().Si(n) && WinCours::AllerAuCours(n) && AGenerer(false))
      choisis.push_back(n);
  for (const std::uint32_t n : choisis) GenererCours(n, remplacer);
}

void GenererGroupesAvantServices(bool etablissementCourant) {
  // Works in two passes. The child courses marked DansDomaine go first, in replace mode, so those
  // with several teachers take an existing group or lose the ones they had. The second pass covers
  // the base without replace mode: courses with several teachers are left as they are, and the
  // others get their group in the ordinary way. The establishment filter applies to the second
  // pass alone.
  std::vector<std::uint32_t> fils;
  if (const void* h = WinCours::Unite().Handle()) {
    Xi::TCurseurXi c(h, WinCours::IndexFamilles);
    while (c.Suivant()) {
      const auto& k = *static_cast<const TCours*>(c.Article());
      if (k.StatutCours == WinCours::Enseignement && k.Parente == WinCours::CoursFils && k.DansDomaine)
        fils.push_back(c.Numero());
    }
  }
  GenererGroupesDesCours(fils, true, true);
  GenererGroupes(true, false, etablissementCourant);
}

// ---- The subjects of the courses the service distribution makes

void CreerCorrespondances() {
  // A store left from an earlier run is released first, since creating the new one overwrites the
  // pointer.
  LibererCorrespondances();
  Xi::Creer(Correspondances, 0, sizeof(TCorrespondance), 1);
  if (!Correspondances) return;
  // One index of two segments, the course then the subject, both compared as unsigned numbers. The
  // pairs of one course are therefore neighbours, which the search on the course relies on.
  Xi::DefinirIndex(Correspondances, IndexCoursMatiere, 2, true);
  Xi::DefinirSegment(Correspondances, IndexCoursMatiere, 1, &Correspondances->Cours,
                     sizeof Correspondances->Cours, Comparai::ComparaisonCardinaux);
  Xi::DefinirSegment(Correspondances, IndexCoursMatiere, 2, &Correspondances->Matiere,
                     sizeof Correspondances->Matiere, Comparai::ComparaisonCardinaux);
}

bool AjouterCorrespondance(std::uint32_t cours, std::uint32_t matiere) {
  // Without a running distribution the pair is dropped and the answer is false.
  if (!Correspondances) return false;
  *Correspondances = TCorrespondance{cours, matiere};
  return Xi::Inserer(Correspondances);
}

void LibererCorrespondances() {
  Xi::Detruire(Correspondances);
  // The null pointer is what CorrespondancesExistent and the lookups test, so it must follow the
  // destruction.
  Correspondances = nullptr;
}

bool CorrespondancesExistent() { return Correspondances != nullptr; }

std::uint32_t MatiereCorrespondante(std::uint32_t cours) {
  // The search key has subject 0, the lowest value for that course. The record reached may belong
  // to another course, hence the check on the course before its subject is used. An answer of 0
  // means that no subject was noted.
  if (!Correspondances) return 0;
  *Correspondances = TCorrespondance{cours, 0};
  Xi::Chercher(Correspondances, IndexCoursMatiere);
  return Xi::Statut > 0 && Correspondances->Cours == cours ? Correspondances->Matiere : 0;
}

// ---- Components

bool AjouterComposanteAuGroupe(std::uint8_t genre, std::uint32_t x, std::uint32_t g) {
  TGardePosition gardeGroupes(WinGroupe::Unite());
  TGardePosition gardeCours(WinCours::Unite());
  if (!RGC::CreerRelationGroupeComposante(g, x, genre)) return false;
  for (const std::uint32_t cours : CoursDuGroupe(g)) {
    if (!WinCours::AllerAuCours(cours)) continue;
    // The component is added only over the weeks when the course has the group. A group linked in
    // weeks 1 to 10 brings its new class into those weeks and leaves the rest of the course alone.
    const TypeDomaineHebdomadaire semaines =
        RCR::SemainesRessourceDansCours(RCR::Groupe, g, cours, WinDomaine::AnneeComplete);
    Changer(genre, 0, x, semaines);
    if (WinCours::AllerAuCours(cours)) WinTri::CalculerClesTriCours(6);
  }
  // The link is unique: this only restores it when a course change took it away.
  RGC::CreerRelationGroupeComposante(g, x, genre);
  {
    TGardePosition garde(WinPrecision::Unite());
    WinPrecision::ParcourirPrecisionsDeRessource(
        RCR::Groupe, g,
        [&](void*) {
          // The current record is used as a template: the resource and its kind are overwritten
          // and the result is inserted as a further record. The new component thus gets a copy of
          // each of the group's precisions, with the other fields unchanged.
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

// Answers false, with nothing changed, when x is not a component of the group. Otherwise the
// component is also taken off the group's teaching courses over the whole year.
bool RetirerComposanteDuGroupe(std::uint8_t genre, std::uint32_t x, std::uint32_t g) {
  TGardePosition gardeCours(WinCours::Unite());
  {
    TGardePosition garde(RGC::Unite());
    if (!RGC::AllerALaRelationGroupeComposante(g, x, genre)) return false;
    // The link goes before the courses are treated, so that the group is already without this
    // component when their resources are changed.
    RGC::SupprimerRelationGroupeComposanteCourante(false);
  }
  const TNumeros cours = CoursDuGroupe(g);
  for (const std::uint32_t n : cours) {
    if (!WinCours::AllerAuCours(n)) continue;
    SR::RetirerGroupesComposantsDuCours(genre, x, WinDomaine::AnneeComplete);
    if (WinCours::AllerAuCours(n)) Changer(genre, x, 0, WinDomaine::AnneeComplete);
    if (WinCours::AllerAuCours(n)) WinTri::CalculerClesTriCours(6);
  }
  // A group left without components is taken off its remaining courses. The list is read again
  // because the loop above may have changed the links. The group itself is not deleted here.
  if (RGC::NombreDeComposantesDuGroupe(g) == 0)
    for (const std::uint32_t n : CoursDuGroupe(g))
      if (WinCours::AllerAuCours(n)) Changer(RCR::Groupe, g, 0, WinDomaine::AnneeComplete);
  WinRubri::AffichageSelectionAFaire = true;
  return true;
}

// ---- Identification

namespace {

TNumeros ClassesAtteintes(std::uint32_t groupe) {
  TNumeros classes;
  TGardePosition garde(WinClasse::Unite());
  RGC::ParcourirClassesDuGroupe(groupe, [&] {
    classes.push_back(WinClasse::Unite().NumeroCourant());
    return false;
  });
  // Sorted and without duplicates, the list can be compared with == as a set, whatever the order
  // or number of components that led to each class.
  std::sort(classes.begin(), classes.end());
  classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
  return classes;
}

using TComposantes = std::vector<std::pair<std::uint8_t, std::uint32_t>>;

// Returns a copy, so the courses can be changed while going through it without the walk on the
// relations being open.
TComposantes ComposantesDe(std::uint32_t groupe) {
  TComposantes v;
  RGC::ParcourirComposantesDuGroupe(groupe, [&](std::uint8_t genre, std::uint32_t n) {
    v.emplace_back(genre, n);
    return false;
  });
  return v;
}

// One course of the group changed: taken off its place, `ancien` and its
// components taken away over W, `nouveau` (G1 when it is free at the course's
// place, else `repli`) given back with its components, the course placed
// again as it was. Answers whether `nouveau` was taken.
bool Remplacer(std::uint32_t cours, std::uint32_t ancien, std::uint32_t nouveau,
               std::uint32_t repli, const TypeDomaineHebdomadaire& w, bool verifier) {
  if (!WinCours::AllerAuCours(cours)) return false;
  // A copy of the whole record, not a reference: the calls below change and move the current one,
  // and the state, period and place are needed at the end to put the course back.
  const TCours c = *WinCours::Unite().Tampon();
  const bool place = c.Etat != WinCours::NonPlace;
  // The course's own weeks come first, then its potential weeks if there are none, then the whole
  // year, so the placing calls do not receive an empty domain from an empty record.
  const TypeDomaineHebdomadaire semaines =
      !c.DomaineCours.Vide() ? c.DomaineCours
                             : (!c.DomainePotentiel.Vide() ? c.DomainePotentiel : WinDomaine::AnneeComplete);
  // Suspended here and resumed at the end. A return added between the two would have to resume it
  // as well.
  WinCompactageCours::SuspendreCompactage();
  if (place)
    WinCours::PlacerCoursCourant(WinCours::NonPlace, c.EstExtrait, semaines, c.Periode,
                                 WinCours::PlaceNonPlace());
  if (WinCours::AllerAuCours(cours)) Changer(RCR::Groupe, ancien, 0, w);
  for (const auto& [genre, x] : ComposantesDe(ancien)) {
    if (!WinCours::AllerAuCours(cours)) break;
    SR::RetirerGroupesComposantsDuCours(genre, x, w);
    // The call before may already have taken the component away, hence the test before removing
    // it.
    if (WinCours::AllerAuCours(cours) && RCR::RessourceDansCours(genre, x, cours, w, false, true))
      Changer(genre, x, 0, w);
  }
  // Tested after the old group and its components have left the course, and only over the weeks
  // common to the course and the change. A course that was not placed has no place to check and
  // accepts the new group directly.
  const bool libre =
      !verifier || !place ||
      WinRessourceLibre::RessourceLibreSurPlaces(RCR::Groupe, nouveau, c.Periode, cours,
                                                  semaines * w, c.Duree, c.Place);
  // On a refusal the fallback group is given back with its components, so the course returns to
  // its old group even though the answer is false.
  const std::uint32_t cible = libre ? nouveau : repli;
  for (const auto& [genre, x] : ComposantesDe(cible))
    if (WinCours::AllerAuCours(cours) && !RCR::RessourceDansCours(genre, x, cours, w, false, true))
      Changer(genre, 0, x, w);
  if (WinCours::AllerAuCours(cours)) Changer(RCR::Groupe, 0, cible, w);
  if (place && WinCours::AllerAuCours(cours))
    WinCours::PlacerCoursCourant(c.Etat, c.EstExtrait, semaines, c.Periode, c.Place);
  WinCompactageCours::ReprendreCompactage(false);
  return libre;
}

}  // namespace

// Parts are not compared, only the classes the groups reach. Two groups that reach no class
// compare as equal.
bool MemesClasses(std::uint32_t g1, std::uint32_t g2) {
  return ClassesAtteintes(g1) == ClassesAtteintes(g2);
}

bool IdentifierGroupes(std::uint32_t g1, std::uint32_t g2, const TypeDomaineHebdomadaire& w) {
  // Group g1 is kept and g2 disappears. Identical or unknown numbers are refused before any
  // change. The classes are not compared here: IdentifierGroupesAvecConfirmation does that
  // beforehand.
  if (g1 == g2 || !WinGroupe::Unite().Vue().Si(g1) || !WinGroupe::Unite().Vue().Si(g2))
    return false;
  TGardePosition gardeGroupes(WinGroupe::Unite());
  TGardePosition gardeCours(WinCours::Unite());
  TNumeros cours;
  RCR::ParcourirCoursDeRessource(
      RCR::Groupe, g2, WinCours::Enseignement,
      [&](void*) {
        const std::uint32_t n = WinCours::Unite().NumeroCourant();
        if (std::find(cours.begin(), cours.end(), n) == cours.end()) cours.push_back(n);
        return false;
      },
      nullptr, false, false, false, w);
  // The first refusal stops the loop. The refused course is not added to this list because
  // Remplacer has already given it g2 back.
  TNumeros deplaces;
  bool reussi = true;
  for (const std::uint32_t n : cours) {
    if (!Remplacer(n, g2, g1, g2, w, true)) {
      reussi = false;
      break;
    }
    deplaces.push_back(n);
  }
  if (!reussi) {
    // Every course moved is given its group back.
    for (const std::uint32_t n : deplaces) Remplacer(n, g1, g2, g2, w, false);
    return false;
  }
  // Reached only when every course listed has moved to g1, or when g2 had no teaching course over
  // these weeks.
  WinGroupe::SupprimerGroupe(g2, false);
  return true;
}

void IdentifierGroupesAvecConfirmation(std::uint32_t& g1, std::uint32_t& g2,
                                       const TypeDomaineHebdomadaire& w) {
  if (!MemesClasses(g1, g2)) {
    Informer(Traduire("WinGroupCompIssuesMemeClasse"));
    return;
  }
  bool accepte = false;
  // A connected dialog takes the place of the plain question and receives the caller's own two
  // variables, so what it leaves in them is what gets identified. The plain question keeps g1 and
  // names g2 first.
  if (Services.ConfirmerDeuxGroupes) {
    accepte = Services.ConfirmerDeuxGroupes(g1, g2);
  } else {
    accepte = VclDialogue::AfficherMessage(
                  true, Format(Traduire("WinGroupConfirmerIdentification"), NomDe(g2), NomDe(g1)),
                  {}, gmConfirmation, BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
  }
  if (!accepte) return;
  if (IdentifierGroupes(g1, g2, w)) {
    if (Services.ActualiserListe) Services.ActualiserListe();
    Informer(Traduire("WinGroupIdentificationterminee"));
  } else {
    Informer(Traduire("WinGroupIdentificationimpossible") + " " + Traduire("WinGroupIncompatibles"));
  }
}

// ---- Applying a group

void AppliquerGroupeAuCours(std::uint32_t groupe, std::uint32_t cours) {
  TGardePosition gardeGroupes(WinGroupe::Unite());
  if (!WinCours::AllerAuCours(cours)) return;
  // Copied because the record moves below. The potential weeks and the alternation from before the
  // change are compared and restored at the end.
  const TCours c = *WinCours::Unite().Tampon();
  TNumeros composantesClasses, composantesParties;
  RGC::ParcourirComposantesDuGroupe(groupe, [&](std::uint8_t genre, std::uint32_t n) {
    (genre == RCR::Classe ? composantesClasses : composantesParties).push_back(n);
    return false;
  });
  std::sort(composantesClasses.begin(), composantesClasses.end());
  std::sort(composantesParties.begin(), composantesParties.end());
  TypeDomaineHebdomadaire semaines;
  // Adds a period's weeks to the result when the course then has exactly the group's components.
  // For a group of class 5, a course with class 5 in the first half and classes 5 and 6 in the
  // second gets the group in the first half only. Both sides must be sorted for the comparison to
  // hold.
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
  // Without a matching period in the calendar, a single test is made on the potential weeks, or on
  // the whole year when they are empty.
  if (!periode) essayer(c.DomainePotentiel.Vide() ? WinDomaine::AnneeComplete : c.DomainePotentiel);
  // With no matching week the links stay as they are, yet the course still joins the selection
  // below.
  if (!semaines.Vide() && WinCours::AllerAuCours(cours)) {
    for (const std::uint32_t ancien : GroupesDuCours(cours, semaines))
      if (ancien != groupe && WinCours::AllerAuCours(cours)) Changer(RCR::Groupe, ancien, 0, semaines);
    if (WinCours::AllerAuCours(cours)) Changer(RCR::Groupe, 0, groupe, semaines);
    // Changing the resources can alter the potential weeks. When they differ from the copy, the
    // course's former alternation is applied again.
    if (WinCours::AllerAuCours(cours) &&
        WinCours::Unite().Tampon()->DomainePotentiel != c.DomainePotentiel)
      WinCours::ModifierAlternanceCoursCourant(c.Alternance);
  }
  if (WinCours::AllerAuCours(cours))
    WinRubri::AjouterCoursCourantASelection(false, true, WinRubri::SelectionCourante(),
                                            WinDomaine::SemainesSelectionnees);
}

// ---- The Edit menu's commands

void NommerRegroupement() {
  TSelectionCours& selection = WinRubri::SelectionCourante();
  // The first selected course alone decides the components and receives the group.
  if (selection.Cours.Nombre == 0) return;
  const std::uint32_t cours = selection.Cours.Valeur(1);
  if (!WinCours::Unite().Vue().Si(cours)) return;
  const TypeDomaineHebdomadaire w = WinDomaine::SemainesSelectionnees;
  // Over the whole year, a class present in only some weeks would leave no single set of
  // components to name, so the user is sent to choose a period first. With a shorter period
  // selected the question does not arise.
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
    // No subject is linked to a group made here, unlike in CreerGroupePourCours, so
    // EstNomGroupeGenere does not take its name for a generated one on that basis.
    if (WinGroupe::CreerGroupe(nom)) {
      const std::uint32_t groupe = WinGroupe::Unite().NumeroCourant();
      // A group made for a course joins the extraction of the groups.
      WinGroupe::Unite().Tampon()->EstExtrait = true;
      Xi::Modifier(WinGroupe::Unite().Handle());
      // The components must all be there before the group is applied, because
      // AppliquerGroupeAuCours compares them with the course's. While they are added, the new
      // group has no course yet, so nothing is carried to other courses.
      Patienc2::ExecuterAvecPatience(Traduire("WinGroupTraitementEnCours"), [&] {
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
  WinRubri::SignalerFicheCours(WinRubri::SelectionCourante(), true);
}

void ModifierNomGroupe() {
  TSelectionCours& selection = WinRubri::SelectionCourante();
  TNoeudSelection* noeud = nullptr;
  // The first node of the selection that designates an actual group is taken. Nodes numbered 0 are
  // passed over.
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
  // The entry starts from the present name. Confirming it unchanged writes nothing and shows no
  // message, while a different name that is refused is reported as already used.
  std::string nom = g->Nom.str();
  if (Services.SaisirNomGroupe && Services.SaisirNomGroupe(nom) && !nom.empty()) {
    if (nom != g->Nom.str() && WinGroupe::ModifierNomGroupe(groupe, nom)) {
      ActualiserApresChangement();
    } else if (nom != g->Nom.str()) {
      Bip();
      Informer(Traduire("WinGroupNomDejaDansListe"));
    }
  }
  WinRubri::SignalerFicheCours(WinRubri::SelectionCourante(), true);
}

void EtatRegroupement(bool& nomme, std::int32_t& classesEtParties) {
  // Both answers are set first, so each early return reports no named group and no component.
  // Exactly one course must be selected, unlike in NommerRegroupement, which takes the first of
  // several.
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
  // The covering test reads the current course, which is why the course was made current above.
  // The count is tested first because a course with a group but no class would otherwise pass as
  // covered.
  nomme = classesEtParties > 0 && ClassesCouvertesParGroupe(w);
}

void Finaliser() { LibererCorrespondances(); }

void Initialiser() {
  Traduction::AjouterTextes(TextesGroup);
  Crochets::Declarer("WinGroup::Services", "zem_ui_courses", Services,
                     {ZEM_CROCHET(TServices, SaisirNomGroupe, "FicNomGroupe"),
                      ZEM_CROCHET_PROVISOIRE(TServices, CacherBlocs),
                      ZEM_CROCHET_PROVISOIRE(TServices, RedessinerBlocs),
                      ZEM_CROCHET(TServices, Bip, "FicNomGroupe"),
                      ZEM_CROCHET(TServices, ConfirmerDeuxGroupes, "FicNomGroupe"),
                      ZEM_CROCHET_PROVISOIRE(TServices, ActualiserListe)});
  // The services start empty, so each call to one of them is preceded by a test.
  Services = {};
  WinCours::Services.ClassesHorsGroupeUnique = [] { return GroupeAGenerer(); };
  // The distribution by mode notes the subject of each course it makes.
  WinRepar::ServicesGroupes.CreerCorrespondances = &CreerCorrespondances;
  WinRepar::ServicesGroupes.AjouterCorrespondance = [](std::uint32_t cours, std::uint32_t matiere) {
    AjouterCorrespondance(cours, matiere);
  };
  WinRepar::ServicesGroupes.LibererCorrespondances = &LibererCorrespondances;
  // Its children get their group: a single part of class is enough there.
  WinRepar::ServicesGroupes.IdentifierGroupesCoursCourant = [] {
    // The threshold is lowered for this call and then put back. A lone part counts for 1 and now
    // reaches it. The answer is the group just created, or 0 when an existing one was reused or
    // none was given.
    const std::int32_t seuil = Seuil;
    Seuil = 1;
    TParametresGroupe p;
    p.Semaines = WinDomaine::AnneeComplete;
    AffecterGroupeAuCours(p);
    Seuil = seuil;
    return DernierGroupeCree;
  };
}

}  // namespace zem::WinGroup
