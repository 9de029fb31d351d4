// What the rest of the program asks of the courses beyond their records:
// counts read from the ranks of the indexes, walks over the courses of a
// subject and over a child's overlapping brothers, the actions that build
// lists of courses, and the tests that combine a course with its links, its
// periods, its classes and its family; the courses of a resource at a
// place of the grids.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/Domaine.h"
#include "model/courses/LiensPeriodes.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/repartition/WinRepar.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::WinCours {

namespace {

namespace RCR = WinRelationCoursRessource;

// Answers questions about the stored courses by moving one shared cursor, Unite(), and reading its
// buffer through Lu(). Counts by state or extraction are differences between ranks in sorted
// indexes, while the other questions walk courses or links. A walk calls its action on a course
// and goes on while the action answers false, which is why the list-building actions return false.
// Tests on the current course need the cursor placed beforehand, and a TGardePosition protects
// that place when a test has to move. Links, classes and periods are reached through their own
// units, and some answers depend on optional callbacks in Services.
constexpr TypeDomaineHebdomadaire Annee = TypeDomaineHebdomadaire::Intervalle(1, 52);

// The reference is to the cursor's own buffer, so its fields change when the cursor moves; copy
// the record when values must outlive a move.
TCours& Lu() { return *Unite().Tampon(); }

// The rank (from 1) of the first course not below the key in an index;
// the number of courses + 1 when none is.
std::uint32_t RangDeLaCle(std::uint32_t index, const std::function<void(TCours&)>& cle) {
  void* h = Unite().Handle();
  TCours* c = Unite().Tampon();
  // Rank 1 makes both uses come out at zero: a rank minus 1, and the difference of two equal
  // ranks.
  if (!h || !c) return 1;
  TGardePosition garde(Unite());
  // The key is built in the course buffer itself, hence the guard taken just before. Initialising
  // first means that fields the key function leaves alone hold no remains of the previous course.
  Unite().Initialiser(c);
  cle(*c);
  const std::uint32_t rang = Xi::Chercher(h, index);
  // The number of courses + 1 keeps the arithmetic valid when the key lies past the last entry:
  // with 30 courses it gives 31, and 31 - 1 counts them all.
  return Xi::Statut > 0 ? rang : NombreDeCours() + 1;
}

// The courses of an index from the first key to the second (excluded).
std::uint32_t NombreEntre(std::uint32_t index, const std::function<void(TCours&)>& debut,
                          const std::function<void(TCours&)>& fin) {
  // Ranks 4 and 9 give 5 courses, those at ranks 4 to 8. The ranks are unsigned, so an end that
  // does not lie after the start must be turned into 0 rather than subtracted.
  const std::uint32_t a = RangDeLaCle(index, debut), b = RangDeLaCle(index, fin);
  return b > a ? b - a : 0;
}

// A key of index 8: status, Parente, DansDomaine, EstExtrait, Etat, RaisonEchec.
std::function<void(TCours&)> CleEchecs(std::uint8_t statut, std::uint8_t parente, bool dansDomaine,
                                       bool extrait, std::uint8_t etat, std::uint8_t raison) {
  // Captured by value, because the returned function runs after these parameters are gone. The six
  // fields must all be set, or a range would start from initial values instead of the wanted key.
  return [=](TCours& c) {
    c.StatutCours = statut;
    c.Parente = parente;
    c.DansDomaine = dansDomaine;
    c.EstExtrait = extrait;
    c.Etat = etat;
    c.RaisonEchec = raison;
  };
}

// The same count for the simple courses and for the parents.
std::uint32_t NombreSimplesEtPeres(
    const std::function<std::uint32_t(std::uint8_t parente)>& compte) {
  // Children are left out, so a parent split into three children counts once.
  return compte(CoursSimple) + compte(CoursPereDeFils);
}

// Inserts in sorted order, and answers false so that a walk using it as its action continues.
bool Ajouter(TListeNumeros& liste) {
  Traces::InsererTrie(Unite().NumeroCourant(), liste);
  return false;
}

// The course's family as the family tests take it: a child stands for its
// parent, a parent answers for itself and its children, a simple course for
// itself; a class-council session answers false. Position kept.
bool FamilleRepond(const std::function<bool()>& test) {
  // For a child whose parent is 5, the test runs on 5 first, then on the children of 5, until one
  // answers true. The test must leave the cursor where it found it, since Parente is read again
  // after it to decide whether to visit the children.
  TGardePosition garde(Unite());
  if (Unite().NumeroCourant() == 0 || Lu().StatutCours != Enseignement) return false;
  if (Lu().Parente == CoursFils && !AllerAuCours(Lu().CoursPere)) return false;
  const std::uint32_t tete = Unite().NumeroCourant();
  if (test()) return true;
  return Lu().Parente == CoursPereDeFils && ParcourirCoursFilsParIndex(tete, test);
}

// Returns a copy of the link, zeroed beforehand, so that the values stay usable while the link
// cursor moves on.
TRelationCoursRessource CopieLien(std::uint32_t numero) {
  TRelationCoursRessource l{};
  RCR::Unite().CopierArticle(numero, &l);
  return l;
}

// Each class of the current course's class and part links over the year,
// once; the course's position kept.
void PourChaqueClasse(const std::function<void(const TClasse& classe)>& action) {
  // The action receives the class unit's own buffer, so it must copy what it wants to keep. With
  // no current course the action is not called at all.
  const std::uint32_t cours = Unite().NumeroCourant();
  if (cours == 0) return;
  TGardePosition garde(Unite());
  RCR::ParcourirClassesDuCours(
      cours,
      [&action](void*) {
        action(*WinClasse::Unite().Tampon());
        return false;
      },
      nullptr, Annee);
}

}  // namespace

// ---- Counts

std::uint32_t NombreCoursExtraitsDansDomaine(bool tous) {
  if (!Unite().Handle()) return 0;
  // Only DansDomaine and the two sort values are set, the latter near the bottom of the 32-bit
  // range; the rest of the key stays as initialised. The result is the number of courses ranked
  // before that key.
  if (tous)
    return RangDeLaCle(IndexTri,
                       [](TCours& c) {
                         c.DansDomaine = true;
                         c.ValeurTri1 = c.ValeurTri2 = -2147483647;
                       }) -
           1;
  // Relies on the index placing extracted courses before the others, and teaching and simple
  // courses first. Everything ranked before the first term's key is then a simple, extracted
  // course of the domain. Parents stand further on in the index, so they need a range with both
  // ends.
  return RangDeLaCle(IndexEchecs, CleEchecs(Enseignement, CoursSimple, true, false, 0, 0)) - 1 +
         NombreEntre(IndexEchecs, CleEchecs(Enseignement, CoursPereDeFils, true, true, 0, 0),
                     CleEchecs(Enseignement, CoursPereDeFils, true, false, 0, 0));
}

std::uint32_t NombreCoursDansEtat(std::uint8_t statut, std::uint8_t etat, bool dansDomaine,
                                  bool extrait) {
  // The end key is the next state with reason 0, so the range takes in every failure reason of the
  // wanted state: for state 2 it runs from (2, 0) up to, but not including, (3, 0).
  return NombreSimplesEtPeres([=](std::uint8_t parente) {
    return NombreEntre(
        IndexEchecs, CleEchecs(statut, parente, dansDomaine, extrait, etat, 0),
        CleEchecs(statut, parente, dansDomaine, extrait, static_cast<std::uint8_t>(etat + 1), 0));
  });
}

std::uint32_t NombreCoursEnEchecAvecRaison(bool dansDomaine, bool extrait) {
  // The range starts at reason 1, so failed courses whose reason is 0 are not counted.
  return NombreSimplesEtPeres([=](std::uint8_t parente) {
    return NombreEntre(IndexEchecs,
                       CleEchecs(Enseignement, parente, dansDomaine, extrait, EnEchec, 1),
                       CleEchecs(Enseignement, parente, dansDomaine, extrait, EnEchec + 1, 0));
  });
}

bool TousCoursExtraitsDansDomaine() {
  // Compares two totals, not the courses themselves; two zeros also answer true.
  return NombreCoursExtraitsDansDomaine(true) == NombreCoursSimplesEtPeres();
}

std::uint32_t NombreCoEnseignementsDansListe(const TListeNumeros& liste) {
  std::uint32_t n = 0;
  TGardePosition garde(Unite());
  // List positions run from 1 to Nombre. Counting down to 1 with an unsigned index ends at 0, and
  // an empty list never enters the loop. A number that cannot be reached adds nothing.
  for (std::uint32_t i = liste.Nombre; i >= 1; --i)
    if (AllerAuCours(liste.Valeur(i)) && EstCoEnseignementCoursCourant()) ++n;
  return n;
}

std::uint32_t NombreCoursCoEnseignables(const TListeNumeros& liste) {
  std::uint32_t n = 0;
  TGardePosition garde(Unite());
  for (std::uint32_t i = liste.Nombre; i >= 1; --i) {
    std::uint8_t drapeaux = 0;
    // The move must come first: the calendar rank that selects the domain is read from the course
    // just reached. The flags are required by the call but not used here.
    if (AllerAuCours(liste.Valeur(i)) &&
        PeutEtreCoEnseignementCoursCourant(
            WinDomaine::DomainesCourants[RangCalendrierCoursCourant()], drapeaux))
      ++n;
  }
  return n;
}

void CompterCoursParStatutExport(TComptesExport& comptes, bool filtrer,
                                 std::uint32_t etablissement) {
  // The totals start afresh on each call; nothing is added to what the caller had.
  comptes = {};
  Unite().Parcourir(
      IndexTriSeul,
      [&] {
        ++comptes.Tous;
        const std::uint8_t statut = Lu().StatutExportTamrel;
        // Statuses of 3 and above count in Tous only, which keeps the array index within 0 to 2.
        // Statuses 0, 2 and 5 give Tous = 3 and ParStatut = 1, 0, 1.
        if (statut < 3) ++comptes.ParStatut[statut];
        return false;
      },
      [&] {
        // The establishment test comes last because, when filtering, it walks the course's class
        // links; it puts the course cursor back, so the index walk can go on.
        return Lu().StatutCours == Enseignement && Lu().Parente != CoursFils &&
               CoursCourantDeLEtablissement(filtrer, etablissement);
      });
}

// ---- Walks

bool CoursDeCalendrierEtAlternance(const TCours& c, std::uint32_t calendrier,
                                   const TypeDomaineHebdomadaire& semaines,
                                   std::uint32_t alternance) {
  // The weeks must be the same set; an overlap is not enough.
  return c.StatutCours == Enseignement && c.Calendrier == calendrier &&
         c.DomainePotentiel == semaines && c.Alternance == alternance;
}

bool ParcourirCoursDeMatiere(std::uint32_t matiere, const std::function<bool()>& action,
                             bool avecCours, bool avecLiens) {
  // Numbers are collected first and the action runs afterwards, so it may move the cursors without
  // disturbing an index walk. If links give 7, 3, 7 and the courses' own subject gives 3, 9, the
  // action sees 3, 7, 9, each once.
  std::vector<std::uint32_t> cours;
  const auto ajouter = [&cours](std::uint32_t c) {
    if (std::find(cours.begin(), cours.end(), c) == cours.end()) cours.push_back(c);
  };
  // Only teacher links are matched on the subject, and the course behind the link must itself be a
  // teaching course.
  if (avecLiens)
    RCR::Unite().Parcourir(
        RCR::IndexMatiere,
        [&] {
          const std::uint32_t c = RCR::Unite().Tampon()->Cours;
          if (StatutCoursCours(c) == Enseignement) ajouter(c);
          return false;
        },
        [matiere] {
          const TRelationCoursRessource& l = *RCR::Unite().Tampon();
          return l.GenreRessource == RCR::Professeur && l.Matiere == matiere;
        });
  if (avecCours)
    Unite().Parcourir(
        IndexMatiere,
        [&] {
          ajouter(Unite().NumeroCourant());
          return false;
        },
        [matiere] { return Lu().StatutCours == Enseignement && Lu().Matiere == matiere; });
  // Sorting makes the order depend on course numbers alone, not on which of the two walks found a
  // course.
  std::sort(cours.begin(), cours.end());
  TGardePosition garde(Unite());
  for (const std::uint32_t c : cours)
    if (AllerAuCours(c) && action()) return true;
  return false;
}

bool ParcourirCoursDeMatiereCourante(const std::function<bool()>& action, bool avecCours,
                                     bool avecLiens) {
  const std::uint32_t matiere = WinMatiere::Unite().NumeroCourant();
  return matiere != 0 && ParcourirCoursDeMatiere(matiere, action, avecCours, avecLiens);
}

bool ParcourirCoursFreresChevauchants(const std::function<bool()>& action) {
  const std::uint32_t numero = Unite().NumeroCourant();
  if (numero == 0 || Lu().Parente != CoursFils) return false;
  // A copy is needed: the walk below loads each brother into the buffer that Lu() reads.
  const TCours fils = Lu();
  const bool trouve = ParcourirCoursFilsParIndex(fils.CoursPere, [&] {
    const TCours& f = Lu();
    if (Unite().NumeroCourant() == numero) return false;
    // Places are half-open ranges: a child at 10 lasting 2 overlaps a brother at 11 but not one at
    // 12.
    const bool chevauche = f.Place < fils.Place + fils.Duree && fils.Place < f.Place + f.Duree;
    // A child in week A and one in week B never meet, while SemaineAB meets either.
    const bool semaines = f.Periode == fils.Periode || f.Periode == WinFrequence::SemaineAB ||
                          fils.Periode == WinFrequence::SemaineAB;
    return chevauche && semaines && action();
  });
  // The cursor goes back to the starting child even when the action stopped the walk, so the
  // action must note the brother's number itself if the caller needs it.
  AllerAuCours(numero);
  return trouve;
}

bool AjouterCoursCourantALaListe(TListeNumeros& liste) { return Ajouter(liste); }

bool AjouterCoursNonPere(TListeNumeros& liste) {
  if (Lu().Parente != CoursPereDeFils && Lu().StatutCours != ConseilDeClasse) Ajouter(liste);
  return false;
}

bool AjouterCoursPlacesSurPlage(TListeNumeros& liste, const TypeDomaineHebdomadaire& semaines,
                                std::int32_t premiere, std::int32_t derniere) {
  const TCours& c = Lu();
  // Both ends of the range are included. For places 10 to 13, a course at 8 lasting 2 ends before
  // the range and is left out; lasting 3, it reaches place 10 and is added.
  if (c.StatutCours == Enseignement && c.Parente != CoursFils && EstPlace(c.Etat) &&
      !(c.DomaineCours * semaines).Vide() && c.Place <= derniere && premiere < c.Place + c.Duree)
    Ajouter(liste);
  return false;
}

bool AjouterCoursDIdentifiantPartage(TListeNumeros& liste) {
  if (Lu().StatutCours == Enseignement && NombreCoursDeMemeIdentifiant() > 0) Ajouter(liste);
  return false;
}

bool AjouterCoursDAlternance(TListeNumeros& liste, std::uint32_t alternance) {
  if (Lu().Alternance == alternance) Ajouter(liste);
  return false;
}

// ---- Tests on the current course

bool CoursHorsPeriodeCoursCourant(std::uint32_t periode) {
  const TypeDomaineHebdomadaire p = LiensPeriodes::SemainesDeLaPeriode(periode);
  // One member that is outside the period is enough for the whole family to answer true.
  return FamilleRepond([&] {
    const TCours& c = Lu();
    const TypeDomaineHebdomadaire s = SemainesPeriodesCoursCourant(p, false, true);
    // This shortcut is for simple courses only; parents and children go on to the tests below.
    if (c.Parente == CoursSimple && WinRepar::RepartitionInapplicable(s)) return true;
    if (!PeriodeDansCalendrierCoursCourant(periode) || s.Vide() ||
        WinPeriode::EstPeriodeCloturee(periode) || WinDomaine::NombreSemainesHorsVacances(s) == 0)
      return true;
    // An unplaced course that got this far is inside the period. A placed one is still outside
    // when its own weeks share no non-holiday week with the period: placed in weeks 1 to 10, it is
    // outside a period of weeks 20 to 30.
    return EstPlace(c.Etat) && WinDomaine::NombreSemainesHorsVacances(c.DomaineCours * s) == 0;
  });
}

bool CoursHorsPeriodeSelectionnee() {
  return CoursHorsPeriodeCoursCourant(WinDomaine::PeriodeSelectionnee);
}

std::vector<std::uint32_t> EtablissementsCoursCourant() {
  // Establishments are kept once each, in the order the classes are met. A course without classes
  // gives an empty list and so belongs to no establishment.
  std::vector<std::uint32_t> etablissements;
  PourChaqueClasse([&etablissements](const TClasse& classe) {
    if (std::find(etablissements.begin(), etablissements.end(), classe.Etablissement) ==
        etablissements.end())
      etablissements.push_back(classe.Etablissement);
  });
  return etablissements;
}

bool CoursDeLEtablissement(std::uint32_t etablissement) {
  const std::vector<std::uint32_t> e = EtablissementsCoursCourant();
  return std::find(e.begin(), e.end(), etablissement) != e.end();
}

bool CoursCourantDeLEtablissement(bool filtrer, std::uint32_t etablissement) {
  // Without filtering every course passes and its links are not walked.
  return !filtrer || CoursDeLEtablissement(etablissement);
}

bool CoursCourantDeLEtablissementCourant(bool filtrer) {
  return CoursCourantDeLEtablissement(
      filtrer, Services.NumeroEtablissementCourant ? Services.NumeroEtablissementCourant() : 0);
}

bool ModaliteAutoriseCoEnseignementCoursCourant() {
  // The modality only matters when the origin is 2. The defaults are opposite: a missing origin
  // callback allows co-teaching, while a missing modality callback refuses it.
  if (!Services.OrigineConstructionEtablissementPrincipal ||
      Services.OrigineConstructionEtablissementPrincipal() != 2)
    return true;
  return Unite().NumeroCourant() != 0 && Services.CoEnseignementModaliteGEP &&
         Services.CoEnseignementModaliteGEP(Lu().Modalite);
}

bool ModaliteAutoriseCoEnseignementCours(std::uint32_t numero) {
  // Stays false when the course cannot be reached and the function is not run.
  bool autorise = false;
  Unite().AppliquerA(numero, [&autorise] {
    autorise = ModaliteAutoriseCoEnseignementCoursCourant();
    return true;
  });
  return autorise;
}

bool PlusieursRessourcesParSemaine(const TypeDomaineHebdomadaire& semaines) {
  const std::uint32_t cours = Unite().NumeroCourant();
  if (cours == 0 || EstCoEnseignementCoursCourant()) return false;
  // Each genre is judged alone: one teacher, one class and one part together do not count as
  // several.
  for (const std::uint8_t genre : {RCR::Professeur, RCR::Classe, RCR::PartieDeClasse})
    if (RCR::NombreMaxRessourcesDeGenreParSemaine(cours, genre, semaines) > 1) return true;
  return false;
}

bool AvecGroupeOuPlusieursPartiesCoursCourant() {
  if (Unite().NumeroCourant() == 0) return false;
  const std::uint32_t parties =
      RCR::NombreRessourcesDeGenreCoursCourant(RCR::PartieDeClasse, Annee);
  // One part alone answers false; one part with a class, two parts, or any group answers true.
  return RCR::NombreRessourcesDeGenreCoursCourant(RCR::Groupe, Annee) > 0 || parties > 1 ||
         (parties == 1 && RCR::NombreRessourcesDeGenreCoursCourant(RCR::Classe, Annee) > 0);
}

bool DistributionCoursCourant(bool f, bool a) {
  if (Unite().NumeroCourant() == 0) return false;
  // A parent asks the complex distribution with either flag. Any other course answers false as
  // soon as f is set, and otherwise passes the opposite of a.
  if (Lu().Parente == CoursPereDeFils)
    return Services.DistributionComplexe && Services.DistributionComplexe(f || a);
  return !f && Services.DistributionServices && Services.DistributionServices(!a);
}

bool ExisteCoursExtraitAvecDistribution(bool a) {
  return Unite().Parcourir(
      IndexTri, [a] { return DistributionCoursCourant(a, a); },
      [] { return Lu().StatutCours == Enseignement && Lu().EstExtrait; });
}

bool DureesCoursFilsIncoherentes(const TypeDomaineHebdomadaire& semaines) {
  const std::uint32_t pere = Unite().NumeroCourant();
  if (pere == 0 || Lu().Parente != CoursPereDeFils) return false;
  TGardePosition garde(Unite());
  // Copied because the sums below move the cursor onto the children. The teachers are gathered for
  // the same reason before any sum starts.
  const TCours p = Lu();
  std::vector<std::pair<std::uint32_t, TypeDomaineHebdomadaire>> professeurs;
  RCR::ParcourirRessourcesDeGenreCoursCourant(
      RCR::Professeur,
      [&professeurs](TInfosRessourceParcourue& infos) {
        professeurs.emplace_back(infos.Numero, infos.Semaines);
        return false;
      },
      nullptr, false, false, false, semaines);
  // The durations of the children with the teacher in its weeks, of the
  // week kinds given (all when none).
  const auto somme = [pere](std::uint32_t professeur, const TypeDomaineHebdomadaire& s,
                            std::uint8_t semaine) {
    std::int64_t total = 0;
    // The child walk is given no parent number, so the cursor must be back on the parent before
    // each sum.
    AllerAuCours(pere);
    RCR::ParcourirCoursFilsAvecRessource(
        RCR::Professeur, professeur,
        [&total, semaine](void*) {
          const std::uint8_t k = Lu().Periode;
          // A child in SemaineAB counts in both weeks. With children of 2 in AB, 2 in A and 2 in
          // B, each week totals 4, which matches a parent lasting 4; without the B child, week B
          // totals 2 and the parent is incoherent.
          if (semaine == WinFrequence::SemaineAB || k == semaine || k == WinFrequence::SemaineAB)
            total += Lu().Duree;
          return false;
        },
        nullptr, s);
    return total;
  };
  for (const auto& [professeur, s] : professeurs) {
    // A parent in both weeks must balance in each separately; any other parent is compared with
    // the total of all its children. A parent without teachers answers false.
    if (p.Periode == WinFrequence::SemaineAB) {
      if (somme(professeur, s, WinFrequence::SemaineA) != p.Duree ||
          somme(professeur, s, WinFrequence::SemaineB) != p.Duree)
        return true;
    } else if (somme(professeur, s, WinFrequence::SemaineAB) != p.Duree) {
      return true;
    }
  }
  return false;
}

bool CoursPartagentRessource(std::uint32_t a, std::uint32_t b, bool uneFois) {
  // 0 and the two highest 32-bit values stand for no course, which shares nothing.
  const auto aucun = [](std::uint32_t n) { return n == 0 || n >= 0xFFFFFFFE; };
  if (aucun(a) || aucun(b)) return false;
  TGardePosition garde(Unite());
  TGardePosition liens(RCR::Unite());
  std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources;
  // The resources of a are copied out before any test, as looking for them on b moves the link
  // cursor. Group links are left out.
  for (const std::uint32_t n : RCR::RelationsDuCours(a)) {
    const TRelationCoursRessource l = CopieLien(n);
    if (l.GenreRessource != RCR::Groupe) ressources.emplace_back(l.GenreRessource, l.Ressource);
  }
  const auto avecB = [b](std::uint8_t genre, std::uint32_t ressource) {
    return RCR::AllerALaRelation(genre, ressource, b);
  };
  for (const auto& r : ressources) {
    // With uneFois, a resource that a carries on several links is ignored entirely, not tested
    // once.
    if (uneFois && std::count(ressources.begin(), ressources.end(), r) > 1) continue;
    // When the callback is present, b is searched for the resources linked to this one; otherwise
    // for the resource itself.
    if (RCR::Services.ParcourirRessourcesLiees
            ? RCR::Services.ParcourirRessourcesLiees(r.first, r.second, false, false, avecB)
            : avecB(r.first, r.second))
      return true;
  }
  return false;
}

std::vector<std::uint32_t> ListerCoursDeRessourceALaPlace(std::uint8_t genre,
                                                          std::uint32_t ressource,
                                                          std::int32_t place, std::uint8_t periode,
                                                          bool liees,
                                                          const TypeDomaineHebdomadaire& semaines) {
  std::vector<std::uint32_t> liste;
  TGardePosition garde(Unite());
  // Gathers the courses of one resource, and answers false so that a walk over linked resources
  // visits them all.
  const auto cours = [&](std::uint8_t g, std::uint32_t r) {
    RCR::ParcourirCoursDeRessource(
        g, r, Enseignement,
        [&](void*) {
          const TCours& c = Lu();
          const std::int32_t debut = PlaceCoursCourant();
          // Parents are skipped. A course starting at 10 and lasting 2 holds places 10 and 11.
          // Asking for SemaineAB finds only courses in SemaineAB, whereas asking for week A finds
          // those in A and in both. The search of the list stops a course shared by several linked
          // resources from appearing twice.
          if (c.Parente != CoursPereDeFils && debut <= place && place < debut + c.Duree &&
              (c.Periode == WinFrequence::SemaineAB || c.Periode == periode) &&
              !(c.DomaineCours * semaines).Vide() &&
              std::find(liste.begin(), liste.end(), Unite().NumeroCourant()) == liste.end())
            liste.push_back(Unite().NumeroCourant());
          return false;
        },
        nullptr, false, false, false, semaines);
    return false;
  };
  // Rooms are looked up alone, even when linked resources are asked for.
  if (liees && genre != RCR::Salle && RCR::Services.ParcourirRessourcesLiees)
    RCR::Services.ParcourirRessourcesLiees(genre, ressource, false, false, cours);
  else
    cours(genre, ressource);
  return liste;
}

bool AllerAuCoursDeRessourceALaPlace(std::uint8_t genre, std::uint32_t ressource,
                                     std::int32_t place, std::uint8_t periode, bool liees,
                                     const TypeDomaineHebdomadaire& semaines) {
  // The listing puts the cursor back, so with nothing found it stays where it was; otherwise it
  // ends on the first course met.
  const std::vector<std::uint32_t> liste =
      ListerCoursDeRessourceALaPlace(genre, ressource, place, periode, liees, semaines);
  return !liste.empty() && AllerAuCours(liste.front());
}

bool ExisteCoursDeRessourceALaPlace(std::uint8_t genre, std::uint32_t ressource, std::int32_t place,
                                    std::uint8_t periode, bool liees,
                                    const TypeDomaineHebdomadaire& semaines) {
  return !ListerCoursDeRessourceALaPlace(genre, ressource, place, periode, liees, semaines).empty();
}

bool CoEnseignementALaPlace(TCoEnseignementALaPlace& recherche) {
  if (Unite().NumeroCourant() == 0 || !Lu().CoEnseignement) return false;
  const std::int32_t debut = PlaceCoursCourant();
  // Cours is written only on a match, and the true answer then stops a walk that uses this as its
  // action.
  if (recherche.Place < debut || recherche.Place >= debut + Lu().Duree) return false;
  recherche.Cours = Unite().NumeroCourant();
  return true;
}

std::uint32_t PlusGrandNiveauCoursCourant() {
  // 1 is the floor: a course without classes, or with lower levels only, gives 1.
  std::uint32_t niveau = 1;
  PourChaqueClasse([&niveau](const TClasse& classe) { niveau = std::max(niveau, classe.Niveau); });
  return niveau;
}

}  // namespace zem::WinCours
