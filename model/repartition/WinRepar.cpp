/*
 * Decides whether a course can be split by its distribution mode, lays out the children such a
 * split gives and creates them. A mode must pass a test on weeks, then one on counts of teachers,
 * classes and parts; RefusRun makes a similar check for a run and says why a course is left out.
 * PlanDesFils only computes ranks, places and lengths, while CreerCoursFils writes one child with
 * its links and group. Much of this works on the current course of the WinCours store, so order
 * matters wherever a call moves it. GenreRun and ModeForce are shared state that changes what
 * CreerCoursFils does.
 */
#include "model/repartition/WinRepar.h"

#include <algorithm>

#include "model/repartition/WinServiceRepartitionCours.h"
#include "framework/Crochets.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinRelationCours.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "model/repartition/WinServiceRepartitionConstruction.h"

namespace zem::WinRepar {

namespace {

namespace L = WinRelationCoursRessource;

// The reference is to the store's buffer, not to a given course: once the store moves, it shows
// another record. Code that moves and still needs the old values takes a copy of TCours first.
TCours& CoursCourant() { return *WinCours::Unite().Tampon(); }

// A partition name holds 12 characters; a suffix takes 2.
constexpr std::size_t LongueurNom = 12, LongueurSuffixe = 2;

std::string SansEspacesADroite(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The counts of the current course over the weeks.
TComptesCours ComptesCoursCourant(const TypeDomaineHebdomadaire& w) {
  // Only the three resource counts depend on the weeks w; the duration and week kind come from the
  // course record whatever w is.
  TComptesCours c;
  c.Professeurs = L::NombreRessourcesDeGenreCoursCourant(L::Professeur, w);
  c.Classes = L::NombreRessourcesDeGenreCoursCourant(L::Classe, w);
  c.Parties = L::NombreRessourcesDeGenreCoursCourant(L::PartieDeClasse, w);
  c.Duree = CoursCourant().Duree;
  c.Periode = CoursCourant().Periode;
  return c;
}

}  // namespace

// The table is indexed by mode code, so its order must follow the Mode constants 0 to 7. The high
// bit is dropped first: 0x81 reads as 1 and gives "Simple".
std::string TexteModeRepartition(std::uint8_t mode) {
  static constexpr const char* textes[] = {"Aucun",        "Simple",  "Alterné", "SimpleQ",
                                           "AlternéQ",     "Personnalisé", "QUnProf",
                                           "AUnProf"};
  const std::uint8_t m = mode & 0x7F;
  return m < std::size(textes) ? textes[m] : "?";
}

// A personalised mode falls to the default and answers false, so callers that accept it must test
// for it before coming here.
bool SemainesCompatiblesMode(std::uint8_t mode, const TypeDomaineHebdomadaire& semaines) {
  switch (mode & 0x7F) {
    case ModeAucun:
    case ModeSimple:
    case ModeAlterne:
    case ModeAUnProf:
      return true;
    case ModeSimpleQ:
    case ModeAlterneQ:
    case ModeQUnProf:
      return WinFrequence::SemaineDeDomaine(semaines) == WinFrequence::SemaineAB;
    default:
      return false;
  }
}

bool ModeCompatibleComptes(std::uint8_t mode, const TComptesCours& n) {
  const std::uint32_t t = n.Professeurs, k = n.Classes, c = n.Parties;
  // Widened to 64 bits so that comparing it with the unsigned counts stays a signed comparison; a
  // negative duration would otherwise turn into a huge one.
  const std::int64_t d = n.Duree;
  const bool ab = n.Periode == WinFrequence::SemaineAB;
  switch (mode & 0x7F) {
    case ModeAucun:
      return true;
    case ModeSimple:
      return t > 1;
    case ModeAlterne:
      // Each teacher needs a turn of at least one place: 3 teachers fit in 3 places but not in 2.
      return t > 1 && t <= d;
    case ModeSimpleQ:
      return t == 2 && ab;
    case ModeAlterneQ:
      return t == 2 && t <= d && ab;
    case ModeQUnProf:
      // One class alone is accepted because it can be halved; one part alone is not. Otherwise the
      // classes and parts must number exactly two, one for each week kind.
      return t == 1 && ((c == 2 && k == 0) || (c == 0 && k == 1) || c + k == 2) && ab;
    case ModeAUnProf:
      // One class alone is cut in two, so it needs 2 places. Otherwise there must be at least two
      // classes or parts and one place for each: 1 class and 2 parts pass with a duration of 3 and
      // fail with 2.
      return t == 1 && ((c == 2 && k == 0) || (c == 0 && k == 1) || c + k > 0) &&
             ((k == 1 && c == 0 && d >= 2) || (1 < c + k && c + k <= d));
    default:
      return false;
  }
}

bool ModeCompatibleRessources(std::uint8_t mode, const TypeDomaineHebdomadaire& semaines) {
  // The number is tested first so that the counts are not read when there is no current course.
  return WinCours::Unite().NumeroCourant() != 0 &&
         ModeCompatibleComptes(mode, ComptesCoursCourant(semaines));
}

std::vector<TypeDomaineHebdomadaire> PeriodesDuCoursCourant() {
  std::vector<TypeDomaineHebdomadaire> periodes;
  if (WinPeriode::NombreDePeriodes() == 1) {
    periodes.push_back(WinPeriode::AnneeComplete);
    return periodes;
  }
  // A copy, so that the calendar and potential weeks used during the walk do not depend on the
  // course buffer.
  const TCours c = CoursCourant();
  WinPeriode::ParcourirPeriodesDuCalendrier(
      c.Calendrier,
      [&] {
        const TypeDomaineHebdomadaire s = WinPeriode::Unite().Tampon()->DomainePeriode;
        // A period sharing no week with the course is dropped, so its lack of teachers cannot make
        // a mode look impossible.
        if (!(s * c.DomainePotentiel).Vide()) periodes.push_back(s);
        return false;
      },
      false, true);
  return periodes;
}

bool ModeRepartitionPossible(std::uint8_t mode) {
  if (WinCours::Unite().NumeroCourant() == 0) return false;
  if (!SemainesCompatiblesMode(mode, CoursCourant().DomainePotentiel)) return false;
  // One failing period is enough to refuse the mode: two teachers in one period and a single one
  // in the next rule out mode 1. When no period is listed, the weeks test alone decides.
  for (const TypeDomaineHebdomadaire& p : PeriodesDuCoursCourant())
    if (!ModeCompatibleRessources(mode, p)) return false;
  return true;
}

bool AnnulerModeImpossible() {
  // A child is passed over because it carries its parent's mode with only its own share of the
  // resources: a child of a mode 1 course has one teacher and would fail the test for more than
  // one.
  const TCours& c = CoursCourant();
  if (WinCours::Unite().NumeroCourant() != 0 && c.Parente != WinCours::CoursFils &&
      c.ModeRepartition != ModeAucun && !ModeRepartitionPossible(c.ModeRepartition))
    WinCours::ModifierModeRepartitionCoursCourant(ModeAucun);
  return false;
}

// The tests run in order and the first refusal is the one reported. The modes are compared as
// given, without clearing the high bit, so a code with that bit set matches none of them here.
TRefusRun RefusRun(std::uint8_t m, std::uint8_t f, std::uint8_t genre, const TComptesCours& n,
                   bool estPere) {
  // A condition applies when either the course's own mode or the forced one calls for it. A course
  // of mode 2 with 3 teachers and 2 places is thus refused as too short even when mode 1 is
  // forced.
  const auto est = [&](std::uint8_t x) { return m == x || f == x; };
  if (estPere || m == ModePersonnalise) return TRefusRun::NiEnseignementNiSimple;
  const std::uint32_t t = n.Professeurs, k = n.Classes, c = n.Parties;
  if (m == ModeAucun && f == ModeAucun && t >= 2) return TRefusRun::SansMode;
  if ((est(ModeAlterne) || est(ModeAlterneQ)) && n.Duree < static_cast<std::int64_t>(t))
    return TRefusRun::DureeTropCourte;
  if (est(ModeSimpleQ) || est(ModeAlterneQ)) {
    if (n.Periode != WinFrequence::SemaineAB) return TRefusRun::PasQuinzaine;
    // Runs of kinds 2 and 4 skip the need for exactly two teachers and at least one class or part,
    // but not the need for both week kinds checked just above.
    if (genre != 2 && genre != 4 && (t != 2 || k + c == 0)) return TRefusRun::PasQuinzaine;
  }
  if (est(ModeQUnProf) || est(ModeAUnProf)) {
    // One class is enough since it can be divided, whereas parts alone must be at least two.
    if (t != 1 || !(k > 0 || c > 1)) return TRefusRun::RessourcesInadaptees;
    if (est(ModeQUnProf) && (n.Periode != WinFrequence::SemaineAB || c + k > 2))
      return TRefusRun::RessourcesInadaptees;
    // One class alone needs more than one place; two or more shares need one place each, so 3
    // shares over 2 places are refused.
    if (est(ModeAUnProf) && !((k != 1 || c != 0 || n.Duree > 1) &&
                              (c + k < 2 || n.Duree >= static_cast<std::int64_t>(c + k))))
      return TRefusRun::RessourcesInadaptees;
  }
  return TRefusRun::Aucune;
}

// These totals must stay in step with what PlanDesFils lays out, since NombreDeFilsIncorrect
// compares them with the children that exist. Mode 2 with 3 teachers gives 3 slices of 3 children,
// so 9; mode 4 with 2 teachers doubles the 4 for the two week kinds, so 8.
std::uint32_t NombreDeFilsAttendus(std::uint8_t mode, std::uint32_t t, std::uint32_t k,
                                   std::uint32_t c) {
  switch (mode & 0x7F) {
    case ModeSimple:
      return t;
    case ModeAlterne:
      return t * t;
    case ModeSimpleQ:
      return 2 * t;
    case ModeAlterneQ:
      return 2 * t * t;
    case ModeQUnProf:
      return 2;
    case ModeAUnProf:
      // One class without parts counts as two halves; in the other cases there is one child per
      // class or part.
      return (c == 2 && k == 0) || (c == 0 && k == 1) ? 2 : c + k;
    default:
      return 0;
  }
}

bool NombreDeFilsIncorrect() {
  if (WinCours::Unite().NumeroCourant() == 0) return false;
  const TCours c = CoursCourant();
  const TComptesCours n = ComptesCoursCourant(WinPeriode::AnneeComplete);
  const std::uint32_t fils = WinRelationCours::NombreDeCoursFils(WinCours::Unite().NumeroCourant());
  // Modes without a fixed layout expect 0 children, so a single child is enough to answer true for
  // them.
  return fils != NombreDeFilsAttendus(c.ModeRepartition, n.Professeurs, n.Classes, n.Parties);
}

// Pure computation: no store is read or moved. Without alternation, each child keeps the full
// duration d at place p. With it, the duration is cut into as many slices as there are teacher
// links, and the shares rotate from one slice to the next.
std::vector<TFilsPrevu> PlanDesFils(std::uint8_t m, std::uint8_t f, std::uint32_t t,
                                    std::uint32_t k, std::uint32_t c, std::int32_t d,
                                    std::int32_t p, std::uint8_t periode, std::int32_t nonPlace) {
  const auto est = [&](std::uint8_t x) { return m == x || f == x; };
  std::vector<TFilsPrevu> fils;
  // A course without teacher is laid out as if it had one link, which also keeps the divisions and
  // the modulo below away from zero.
  const std::uint32_t liens = std::max<std::uint32_t>(t, 1);
  // The link of rank r (from 1), -1 when the course has none of that rank.
  const auto lien = [&](std::uint32_t r) {
    return r >= 1 && r <= liens ? static_cast<std::int32_t>(r - 1) : -1;
  };
  const bool alterne = est(ModeAUnProf) || (!est(ModeSimple) && !est(ModeSimpleQ) &&
                                            !est(ModeQUnProf) && t >= 2 && d >= std::int64_t{t});
  if (!alterne) {
    for (std::uint32_t i = 0; i < liens; ++i) {
      if (est(ModeSimpleQ)) {
        // The first teacher takes his own shares in week A and the
        // second's in week B, the second teacher the reverse.
        for (std::uint8_t j = 0; j < 2; ++j)
          fils.push_back({i, i == 0 ? lien(j + 1u) : lien(2u - j), -1, p, d, j});
      } else if (est(ModeSimple)) {
        // Teacher i keeps his own shares for the full duration, at the same time as the others.
        fils.push_back({i, static_cast<std::int32_t>(i), -1, p, d, periode});
      } else {
        // The two shares of the link are set apart by week kind instead of by time: share 0 in
        // week kind 0, share 1 in week kind 1, both at place p.
        for (std::uint8_t j = 0; j < 2; ++j)
          fils.push_back({i, static_cast<std::int32_t>(i), j, p, d, j});
      }
    }
    return fils;
  }
  // reste is the duration not yet handed out and q the place where the next slice starts.
  std::int32_t reste = d, q = p;
  for (std::uint32_t s = 0; s < liens; ++s) {
    // Dividing what is left by the slices still to come makes the lengths add up to d exactly: 7
    // places over 3 links give 2, then 5 / 2 = 2, then 3.
    const std::int32_t l = reste / static_cast<std::int32_t>(liens - s);
    for (std::uint32_t j = 1; j <= liens; ++j) {
      // The rotation keeps two teachers from taking the same shares in one slice and brings each
      // teacher to each rank once. With 3 links, slice 0 gives ranks 0, 1, 2 and slice 1 gives 1,
      // 2, 0.
      const std::uint32_t rang = (s + j - 1) % liens;
      if (est(ModeAlterneQ)) {
        // Within a slice the two teachers also swap between week kinds: rank 0 takes the first
        // link's shares in week kind 0 and the second's in 1, the other rank the reverse.
        for (std::uint8_t x = 0; x < 2; ++x)
          fils.push_back({j - 1, rang == 0 ? lien(x + 1u) : lien(2u - x), -1, q, l, x});
      } else if (est(ModeAlterne)) {
        fils.push_back({j - 1, static_cast<std::int32_t>(rang), -1, q, l, periode});
      } else {
        // The number of shares to lay end to end; a single class counts as two halves.
        const std::int32_t n = (k == 1 && c == 0) ? 2 : static_cast<std::int32_t>(k + c);
        // With neither class nor part there is nothing to share out, and the division below would
        // be by zero.
        if (n <= 0) continue;
        const std::int32_t pas = reste / n;
        for (std::int32_t u = 0; u < n; ++u) {
          // The last share absorbs the rounding. For one teacher, 5 places and 3 shares, pas is 1:
          // the shares start at offsets 0, 1 and 2 and last 1, 1 and 3.
          const bool dernier = u == n - 1;
          const std::int32_t debut = (u == 0 || q == nonPlace) ? q : q + u * pas;
          fils.push_back({j - 1, static_cast<std::int32_t>(rang), u, debut,
                          dernier ? reste - u * pas : l / n, periode});
        }
      }
    }
    // nonPlace is a marker, not a position: adding a length to it would make an unplaced course
    // look placed. The same reason keeps the shares above from being offset.
    if (q != nonPlace) q += l;
    reste -= l;
  }
  return fils;
}

std::string NomUnique(std::string nom, const std::function<bool(const std::string&)>& pris) {
  // Cut before trimming, because the cut itself can leave a space at the end.
  nom = SansEspacesADroite(nom.substr(0, std::min(nom.size(), LongueurNom)));
  if (!pris(nom)) return nom;
  // The suffix must stay within the 12 characters compared, or every
  // candidate would be the same name.
  const std::string base =
      SansEspacesADroite(nom.substr(0, std::min(nom.size(), LongueurNom - LongueurSuffixe)));
  for (char x = 'A'; x <= 'Z'; ++x) {
    const std::string candidat = base + '_' + x;
    if (!pris(candidat)) return candidat;
  }
  for (char a = 'A'; a <= 'Z'; ++a)
    for (char b = 'A'; b <= 'Z'; ++b) {
      // These suffixes drop the underscore to stay at two characters. A taken 12-character name
      // such as "ABCDEFGHIJKL" first gives "ABCDEFGHIJ_A" to "ABCDEFGHIJ_Z", then "ABCDEFGHIJAA"
      // and on, 702 candidates in total.
      const std::string candidat = base + a + b;
      if (!pris(candidat)) return candidat;
    }
  return {};
}

// A candidate is taken when the search by name finds it among the partitions of that class; the
// same name in another class does not count.
std::string NomPartitionUnique(std::string nom, std::uint32_t classe) {
  TGardePosition garde(WinPartition::Unite());
  return NomUnique(std::move(nom), [classe](const std::string& candidat) {
    return WinPartition::AllerALaPartitionDeNom(classe, candidat);
  });
}

// The parent must be current on entry, and `pere` must be a copy rather than the store's buffer,
// which holds the child as soon as it is created. The child's fields are filled in that buffer and
// written, then its links are added, then its group is identified from them.
std::uint32_t CreerCoursFils(std::uint32_t lienProfesseur, std::int32_t place,
                             std::int32_t duree, const std::vector<TPartCours>& parts,
                             const std::vector<std::uint32_t>& salles, const TCours& pere,
                             std::uint8_t periode) {
  // Read before the creation below moves the current course; both exits use it to come back to the
  // parent.
  const std::uint32_t numeroPere = WinCours::Unite().NumeroCourant();
  TRelationCoursRessource lien{};
  const bool avecLien = lienProfesseur != 0 && L::Unite().CopierArticle(lienProfesseur, &lien);
  const std::uint32_t matiereDefaut = WinMatiere::NumeroMatiereParDefaut();
  // The link's subject wins only when it is a real choice: 0 and the default subject both fall
  // back to the parent's.
  const std::uint32_t matiere =
      avecLien && lien.Matiere != matiereDefaut && lien.Matiere != 0 ? lien.Matiere : pere.Matiere;
  const std::uint32_t ponderation = avecLien && lien.Ponderation != 0 ? lien.Ponderation : pere.Ponderation;
  if (!WinCours::CreerCours(WinCours::Enseignement, matiere, ponderation)) {
    WinCours::AllerAuCours(numeroPere);
    return 0;
  }
  const std::uint32_t fils = WinCours::Unite().NumeroCourant();
  // Kinds 1 to 4 hang the child under its parent, with its state, place and mode. Kinds 0 and 5
  // make a simple, unplaced course without mode that is its own CoursPere.
  const bool gardePere = GenreRun >= 1 && GenreRun <= 4;
  TCours& c = CoursCourant();
  c.EstExtrait = GenreRun == 5;
  // A child shares its parent's state, and its weeks of its week kind
  // while the parent is placed.
  c.Etat = gardePere ? pere.Etat : WinCours::NonPlace;
  c.Place = gardePere ? place : WinCours::PlaceNonPlace();
  c.Duree = duree;
  c.Periode = periode;
  // The parent's alternation is taken only when the week kind is unchanged; a child moved to a
  // single week kind keeps what its creation gave it.
  c.Alternance = periode == pere.Periode ? pere.Alternance : c.Alternance;
  // The teacher's own alternation, when his link has one. For an export's
  // services the default record every new link carries is none of his own:
  // it would leave the child without the parent's alternation, and out of
  // every service count.
  const bool alternanceParDefaut =
      RepartitionPourExportation && lien.Alternance == WinAlternance::NumeroAlternanceParDefaut();
  if (avecLien && lien.Alternance != 0 && !alternanceParDefaut && periode == pere.Periode)
    c.Alternance = lien.Alternance;
  c.DansDomaine = pere.DansDomaine;
  c.Calendrier = pere.Calendrier;
  c.DomainePotentiel = pere.DomainePotentiel;
  c.DomaineCours = {};
  // An unplaced parent leaves the child's weeks empty. For a placed one, they are cut down to the
  // child's week kind.
  if (gardePere && WinCours::EstPlace(pere.Etat))
    c.DomaineCours = pere.DomaineCours * WinCours::TSemainesParType::DeLaBase().DeType(periode);
  c.Modalite = pere.Modalite;
  c.ModaliteDElection = pere.ModaliteDElection;
  c.AvecInterClasse = pere.AvecInterClasse;
  c.Site = pere.Site;
  c.ChoixSemaine = pere.ChoixSemaine;
  c.Fractionnable = pere.Fractionnable;
  c.LibelleCours = pere.LibelleCours;
  c.ModeRepartition = gardePere ? pere.ModeRepartition : ModeAucun;
  c.Parente = gardePere ? WinCours::CoursFils : WinCours::CoursSimple;
  c.CoursPere = gardePere ? numeroPere : fils;
  if (gardePere) {
    c.ValeurTri1 = pere.ValeurTri1;
    c.ValeurTri2 = pere.ValeurTri2;
  }
  WinCours::NouvelIdentifiantCoursCourant();
  // The fields set above are still only in the buffer, so a field added to this copy must be set
  // before this write.
  WinCompactageCours::EcrireCoursCourant();
  if (gardePere) WinRelationCours::CreerRelationCours(numeroPere, fils);
  // The subject a group made for the child takes: the treated course's, or
  // in mode 1 the teacher's own.
  if (ServicesGroupes.AjouterCorrespondance) {
    // The forced mode counts as well as the parent's own. This note must be made before the group
    // is identified below, since that is when a new group takes its subject.
    const bool modeSimple = (pere.ModeRepartition & 0x7F) == ModeSimple || ModeForce == ModeSimple;
    const bool propre = avecLien && lien.Matiere != 0 && lien.Matiere != matiereDefaut;
    ServicesGroupes.AjouterCorrespondance(fils, modeSimple && propre ? lien.Matiere : pere.Matiere);
  }
  const TypeDomaineHebdomadaire semaines = pere.DomainePotentiel;
  // The group name is written on the current link, so this must directly follow the creation of
  // the teacher's link.
  if (avecLien && L::CreerRelation(fils, lien.Ressource, L::Professeur, semaines) &&
      !lien.NomGroupe.empty())
    L::ModifierNomGroupeRelationCourante(lien.NomGroupe.vue());
  for (std::uint32_t salle : salles) L::CreerRelation(fils, salle, L::Salle, semaines);
  for (const TPartCours& p : parts) {
    // A part wins over its class when both numbers are given; an entry with both at 0 adds no
    // link.
    if (p.Partie != 0)
      L::CreerRelation(fils, p.Partie, L::PartieDeClasse, semaines);
    else if (p.Classe != 0)
      L::CreerRelation(fils, p.Classe, L::Classe, semaines);
  }
  // The child's students gathered in their group, except in the runs that
  // leave the children's groups to the user (kinds 2 and 4). A group made
  // here is the distribution's: the runs that keep their parents undo it.
  if (GenreRun != 2 && GenreRun != 4) {
    // Done once the classes and parts are linked, since the group is found from them. 0 means no
    // group was made, as when an existing one suited, and then nothing is marked or retained.
    const std::uint32_t groupe = IdentifierGroupesDuCours(fils);
    if (groupe != 0 && WinGroupe::ExisteGroupe(groupe)) {
      WinGroupe::ModifierCreeParRepartitionGroupe(groupe, true);
      if (GenreRun <= 2) RetenirGroupeCree(groupe);
    }
  }
  WinCours::AllerAuCours(numeroPere);
  return fils;
}

// Answers 0 without a call when the groups' unit has given no function or the course cannot be
// reached.
std::uint32_t IdentifierGroupesDuCours(std::uint32_t cours) {
  if (!ServicesGroupes.IdentifierGroupesCoursCourant || !WinCours::AllerAuCours(cours)) return 0;
  const std::uint32_t groupe = ServicesGroupes.IdentifierGroupesCoursCourant();
  // The service may have moved the current course, so it is set again.
  WinCours::AllerAuCours(cours);
  return groupe;
}

std::uint32_t AjouterCoursFilsProfesseur(std::uint32_t lien, std::int32_t decalage,
                                         std::int32_t duree, std::uint8_t periode) {
  const std::uint8_t genre = GenreRun;
  // Kind 4 is borrowed for the one call: it attaches the child to its parent and leaves out the
  // group. The previous kind is put back afterwards so that a run's state is not disturbed.
  GenreRun = 4;
  const TCours pere = CoursCourant();
  const std::uint32_t fils =
      CreerCoursFils(lien, decalage, duree, {}, {}, pere, periode);
  GenreRun = genre;
  return fils;
}

// A link that keeps no week of its course has nothing to split: it goes
// with its precisions; otherwise the change goes through the course edits'
// routine, for that link's rank among the resource's links; when that is
// refused, the link goes all the same so that no link is left outside its
// course.
void RetirerRessourceSurLAnnee(std::uint8_t genre, std::uint32_t ressource, std::int32_t place) {
  // Both numbers are kept because the replacement below may move the stores or delete what they
  // point to.
  const std::uint32_t lien = L::Unite().NumeroCourant();
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  // The current link is trusted only when course, resource and genre agree; otherwise the first
  // rank is used and no link is deleted here.
  const bool visite = lien != 0 && L::Unite().Tampon()->Cours == cours &&
                      L::Unite().Tampon()->Ressource == ressource &&
                      L::Unite().Tampon()->GenreRessource == genre;
  if (visite && (L::Unite().Tampon()->DomaineRelation * CoursCourant().DomainePotentiel).Vide()) {
    L::SupprimerRelationCourante(false, true);
  } else {
    const std::uint32_t rang = visite ? L::RangRelation(lien, WinPeriode::AnneeComplete) : 1;
    const WinServiceRepartition::TRemplacement r = WinServiceRepartition::RemplacerRessourceDuCours(
        genre, ressource, std::max<std::uint32_t>(rang, 1), 0, place, WinPeriode::AnneeComplete,
        false);
    // The link is looked up again before deletion, since the refused change may have removed it or
    // left the store on another one.
    if (!r.Fait && visite && L::ExisteRelation(lien) && L::Unite().AllerA(lien))
      L::SupprimerRelationCourante(false, true);
  }
  if (WinCours::ExisteCours(cours)) WinCours::AllerAuCours(cours);
}

bool ModeCoursCourantPossible() { return ModeRepartitionPossible(CoursCourant().ModeRepartition); }

// Both tests use the weeks given as a whole, whereas ModeRepartitionPossible checks the resources
// period by period.
bool RepartitionInapplicable(const TypeDomaineHebdomadaire& semaines) {
  const std::uint8_t mode = CoursCourant().ModeRepartition;
  return mode != ModeAucun && mode != ModePersonnalise &&
         !(SemainesCompatiblesMode(mode, semaines) && ModeCompatibleRessources(mode, semaines));
}

void ReinitialiserIndicateurs() { IndicateursPersonnalisation.fill(true); }

bool RessourceIncompletementRepartie(std::uint8_t genre, std::uint32_t numero) {
  const std::uint32_t pere = WinCours::Unite().NumeroCourant();
  if (pere == 0 || numero == 0 || CoursCourant().Parente != WinCours::CoursPereDeFils) return false;
  // Read before the walks below, as it depends on the parent being current.
  const TypeDomaineHebdomadaire w = WinCours::SemainesOuvertesCoursCourant();
  TGardePosition gardeCours(WinCours::Unite());
  TGardePosition gardeLiens(L::Unite());
  std::uint32_t liensPere = 0;
  for (std::uint32_t n : L::RelationsDuCours(pere, genre))
    if (L::Unite().Valeur(n, &TRelationCoursRessource::Ressource) == numero &&
        !(L::Unite().Valeur(n, &TRelationCoursRessource::DomaineRelation) * w).Vide())
      ++liensPere;
  // A resource the parent does not hold in its open weeks has nothing left to settle.
  if (liensPere == 0) return false;
  std::uint32_t seances = 0;
  for (std::uint32_t fils : WinRelationCours::CoursFils(pere)) {
    const bool tient = genre == L::Salle
                           ? L::RessourceDansCours(genre, numero, fils, w, false, true)
                           : L::RessourceConcerneeParCours(genre, numero, fils, w, false, false,
                                                           false, true);
    if (tient) ++seances;
  }
  // Rooms are counted link by link: 2 links in the parent and 1 child holding the room leave it
  // incomplete. For another resource, a single child concerned by it is enough.
  return genre == L::Salle ? seances < liensPere : seances == 0;
}

void ReevaluerPersonnalisation() {
  // The course keeps its séances: it stays personalised; whether they still
  // follow its precisions and mode is told, and the windows that show it
  // follow.
  ActualiserDistributionPerimee();
  if (ServicesPersonnalisation.ActualiserFenetrePrecisions)
    ServicesPersonnalisation.ActualiserFenetrePrecisions();
  if (ServicesPersonnalisation.ActualiserVerrouillageSeances)
    ServicesPersonnalisation.ActualiserVerrouillageSeances();
  // Last on purpose: indicators that are all true mean that nothing was changed, so resetting them
  // earlier would keep the out-of-date flag from being computed again.
  ReinitialiserIndicateurs();
}

void ActualiserApresChangementEleves(bool nouvelle, std::uint32_t ressource, std::uint8_t genre,
                                     std::uint32_t) {
  // A group, class or part newly given to a séance: the teachers'
  // precisions follow when a change of them gives the séances' shares.
  if (nouvelle) {
    const std::uint32_t courant = WinCours::Unite().NumeroCourant();
    CompleterPrecisionsRessource(genre, ressource);
    // Completing the precisions works on copies and may move the store; the re-evaluation that
    // follows needs the edited course to be current.
    WinCours::AllerAuCours(courant);
  }
  ReevaluerPersonnalisation();
}

void Initialiser() {
  Crochets::Declarer(
      "WinRepar::ServicesPersonnalisation", "zem_model", ServicesPersonnalisation,
      {
          ZEM_CROCHET(TServicesPersonnalisation, ActualiserFenetrePrecisions, "FicPreci"),
          ZEM_CROCHET(TServicesPersonnalisation, ActualiserVerrouillageSeances,
                      "WinCoursComplexe"),
      });
  // Clearing drops functions installed earlier, so the units that provide them must install theirs
  // after this call. The same holds for the group and progress services below.
  ServicesPersonnalisation = {};
  ConserverRepartition = false;
  RepartitionPourExportation = false;
  Crochets::Declarer("WinRepar::ServicesGroupes", "zem_model", ServicesGroupes,
                     {
                         ZEM_CROCHET(TServicesGroupes, CreerCorrespondances, "WinGroup"),
                         ZEM_CROCHET(TServicesGroupes, AjouterCorrespondance, "WinGroup"),
                         ZEM_CROCHET(TServicesGroupes, LibererCorrespondances, "WinGroup"),
                         ZEM_CROCHET(TServicesGroupes, IdentifierGroupesCoursCourant, "WinGroup"),
                     });
  ServicesGroupes = {};
  Crochets::Declarer("WinRepar::ServicesProgression", "zem_model", ServicesProgression,
                     {
                         ZEM_CROCHET(TServicesProgression, ExecuterAvecPatienceRepartition,
                                     "FicRepa2"),
                     });
  ServicesProgression = {};
  Crochets::Declarer("WinRepar::ServicesGrilles", "zem_model", ServicesGrilles,
                     {
                         ZEM_CROCHET(TServicesGrilles, ActualiserCoursDansGrilles, "WinGrill"),
                     });
  // Installed and taken back by the grids' module, whichever starts first.
  ReinitialiserIndicateurs();
  AjouterTextesRepar();
  AjouterTextesRegroupement();
  WinProfesseur::Services.DisciplineChangee = &WinServiceRepartition::LibererServicesDeLaDiscipline;
}

// The discipline hook is cleared because it lives in the teachers' unit and would otherwise go on
// calling the distribution services after this unit is closed.
void Finaliser() {
  ServicesPersonnalisation = {};
  WinProfesseur::Services.DisciplineChangee = nullptr;
}

}  // namespace zem::WinRepar
