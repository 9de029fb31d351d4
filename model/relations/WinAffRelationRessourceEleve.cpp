/*
 * Puts a student in a class or a part and refuses a part whose courses would have to meet at the
 * same time as those of his other parts. AffecterEleve is the centre: it checks the resource,
 * settles the class first, asks PartiesIncompatibles about each part he already has, creates the
 * link, then links the parts compulsorily. The conflict tests work on TCoursLu, a copy of what
 * they need from a course, so that nested walks do not depend on which record is current. The
 * functions for the GEP exchange act on the current student and end in the same AffecterEleve.
 * Position guards put the units back where callers had them.
 */
#include "model/relations/WinAffRelationRessourceEleve.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationCours.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinAffRelationRessourceEleve {

namespace {

// Signaler looks these texts up by key, so a key changed here must change there too. Initialiser
// registers them, and must run before a refusal is shown.
const Traduction::TTexte TextesAffRelationRessourceEleve[] = {
    {"WinRelationRessourceEleveAffectationImpossible", "Affectation impossible :"},
    {"WinRelationRessourceElevePartiesOntCoursSimultanes",
     "cette partie a des cours en même temps que l'une des parties de l'élève."},
    {"WinRelationRessourceElevePartieDUneAutreClasse",
     "cette partie n'est pas une partie de la classe de l'élève."},
};

namespace RE = WinRelationRessourceEleve;
constexpr std::uint8_t GenreGroupe = 1;

// What the conflict test reads of a course.
struct TCoursLu {
  std::uint32_t numero = 0;
  std::uint8_t statut = 0, parente = 0, semaine = 0;
  std::uint32_t pere = 0;
  bool place = false;
  // Start and length count in the same unit, so their sum is the first place after the course.
  std::int32_t debut = 0, duree = 0;
  TypeDomaineHebdomadaire semaines;
};

// On false the fields may be partly filled, so callers drop the course. The guard is needed
// because place and week are read from the current course, which means moving to it.
bool Lire(std::uint32_t numero, TCoursLu& c) {
  TCours cours{};
  if (!WinCours::Unite().CopierArticle(numero, &cours)) return false;
  c.numero = numero;
  c.statut = cours.StatutCours;
  c.parente = cours.Parente;
  c.pere = cours.CoursPere;
  c.place = WinCours::EstPlace(cours.Etat);
  c.duree = cours.Duree;
  c.semaines = cours.DomaineCours;
  TGardePosition garde(WinCours::Unite());
  if (!WinCours::AllerAuCours(numero)) return false;
  c.debut = WinCours::PlaceCoursCourant();
  c.semaine = WinCours::SemaineCoursCourant();
  return true;
}

bool SeChevauchent(const TCoursLu& a, const TCoursLu& b) {
  // The ends are exclusive, so courses that follow each other do not overlap: with a at 4 for 2
  // and b at 6 for 2, 4 < 8 holds but 6 < 6 does not. With b at 5, both hold and they overlap.
  return a.debut < b.debut + b.duree && b.debut < a.debut + a.duree;
}

// The teaching courses linked to a resource over the year, each once.
std::vector<std::uint32_t> CoursDeLaRessource(std::uint8_t genre, std::uint32_t ressource) {
  std::vector<std::uint32_t> cours;
  // Numbers are gathered first and the courses read afterwards, so reading them cannot disturb the
  // walk. Answering false lets the walk go on to the next course.
  WinRelationCoursRessource::ParcourirCoursDeRessource(
      genre, ressource, WinCours::Enseignement,
      [&](void*) {
        cours.push_back(WinCours::Unite().NumeroCourant());
        return false;
      },
      nullptr, true, true, true, WinDomaine::AnneeComplete);
  // std::unique drops only neighbours that are equal, hence the sort before it.
  std::sort(cours.begin(), cours.end());
  cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
  return cours;
}

bool CoursLieALaPartie(std::uint32_t cours, std::uint32_t partie) {
  TGardePosition garde(WinRelationCoursRessource::Unite());
  return WinRelationCoursRessource::AllerALaRelationDuCours(cours, RE::GenrePartie, partie);
}

// Whether one of the placed teaching courses (not parents) of a resource
// overlaps the course in places and weeks.
bool CoursPlaceChevauche(const TCoursLu& c, std::uint8_t genre, std::uint32_t ressource) {
  // The caller must have checked that c itself is placed, since only the other course is tested
  // here. Leaving out c's own number keeps a course from conflicting with itself when it is
  // already linked to the resource.
  for (const std::uint32_t n : CoursDeLaRessource(genre, ressource)) {
    TCoursLu autre;
    if (n == c.numero || !Lire(n, autre) || autre.parente == WinCours::CoursPereDeFils ||
        !autre.place)
      continue;
    // Both tests must hold: two courses at the same place but in weeks 1-10 and 11-20 have an
    // empty intersection and can coexist.
    if (SeChevauchent(c, autre) && !(c.semaines * autre.semaines).Vide()) return true;
  }
  return false;
}

std::uint32_t ClasseDeLaPartie(std::uint32_t partie) {
  return WinPartieDeClasse::Unite().Valeur(partie, &TPartieDeClasse::Classe);
}

void Signaler(TRefusAffectation refus) {
  using Traduction::Traduire;
  const char* raison = refus == TRefusAffectation::AutreClasse
                           ? "WinRelationRessourceElevePartieDUneAutreClasse"
                           : "WinRelationRessourceElevePartiesOntCoursSimultanes";
  // The buttons are passed as a bit set, one bit for each button, here OK alone.
  VclDialogue::AfficherMessage(
      true, Traduire("WinRelationRessourceEleveAffectationImpossible") + "\n" + Traduire(raison),
      {}, gmInformation, BoutonsDeValeur(1u << mdbOk));
}

}  // namespace

std::vector<std::uint32_t> GroupesDeLaPartie(std::uint32_t partie) {
  std::vector<std::uint32_t> groupes;
  WinRelationGroupeComposante::ParcourirGroupesDeLaComposante(RE::GenrePartie, partie, [&] {
    groupes.push_back(WinGroupe::Unite().NumeroCourant());
    return false;
  });
  // PartiesIncompatibles searches this list by halves, so the ascending order is a rule to keep.
  std::sort(groupes.begin(), groupes.end());
  return groupes;
}

std::vector<std::uint32_t> CoursDeLaPartie(std::uint32_t partie) {
  return CoursDeLaRessource(RE::GenrePartie, partie);
}

bool PartiesAvecElevesEnCommun(std::uint32_t partie1, std::uint32_t partie2,
                               std::uint32_t eleve) {
  const std::vector<std::uint32_t> e1 = RE::ElevesDeLaRessource(RE::GenrePartie, partie1);
  // std::binary_search relies on the first part's students being in ascending order. The student
  // left aside is skipped, so the answer tells whether the two parts would still share someone
  // without him.
  for (const std::uint32_t e : RE::ElevesDeLaRessource(RE::GenrePartie, partie2))
    if (e != eleve && std::binary_search(e1.begin(), e1.end(), e)) return true;
  return false;
}

bool CoursEnConflitAvecLaPartie(std::uint32_t cours, std::uint32_t partie) {
  TCoursLu c;
  if (!Lire(cours, c) || c.statut != WinCours::Enseignement ||
      c.parente == WinCours::CoursPereDeFils)
    return false;
  // A direct link is enough, even for a course not yet placed: wherever it goes, it occupies the
  // part.
  if (CoursLieALaPartie(cours, partie)) return true;
  if (c.parente == WinCours::CoursFils) {
    namespace F = WinFrequence;
    // Sibling children are tested before the placing is looked at, so an unplaced complex course
    // can conflict too. Siblings that overlap but lie in different single weeks do not meet;
    // SemaineAB on either side meets both.
    for (const std::uint32_t frere : WinRelationCours::CoursFils(c.pere)) {
      TCoursLu f;
      if (frere == cours || !Lire(frere, f) || !SeChevauchent(c, f)) continue;
      const bool memeSemaine =
          f.semaine == c.semaine || f.semaine == F::SemaineAB || c.semaine == F::SemaineAB;
      if (memeSemaine && CoursLieALaPartie(frere, partie)) return true;
    }
  }
  // What follows compares real places, which an unplaced course does not have.
  if (!c.place) return false;
  // The class stands in only while the part has no teaching course at all. Once it has one, the
  // part's own courses decide and those of its class are no longer looked at here.
  return CoursPlaceChevauche(c, RE::GenrePartie, partie) ||
         (CoursDeLaRessource(RE::GenrePartie, partie).empty() &&
          CoursPlaceChevauche(c, RE::GenreClasse, ClasseDeLaPartie(partie)));
}

bool CoursPlaceEnConflitAvecLaRessource(std::uint32_t cours, std::uint8_t genre,
                                        std::uint32_t ressource) {
  TCoursLu c;
  return Lire(cours, c) && c.place && CoursPlaceChevauche(c, genre, ressource);
}

bool PartiesIncompatibles(std::uint32_t a, std::uint32_t b) {
  if (a == b) return false;
  const std::vector<std::uint32_t> ga = GroupesDeLaPartie(a), gb = GroupesDeLaPartie(b);
  for (const std::uint32_t g : gb)
    if (std::binary_search(ga.begin(), ga.end(), g)) return true;
  // The test is not symmetrical: b's courses are taken one by one against a, and the fallback on
  // the class concerns a alone. AffecterEleve passes the student's present part as a and the part
  // to join as b.
  for (const std::uint32_t c : CoursDeLaRessource(RE::GenrePartie, b))
    if (CoursEnConflitAvecLaPartie(c, a)) return true;
  return false;
}

void LierPartiesObligatoirement(std::uint32_t a, std::uint32_t b) {
  // A class of 0 is refused first, otherwise two parts without a class would pass for parts of the
  // same one.
  if (a == b || ClasseDeLaPartie(a) == 0 || ClasseDeLaPartie(a) != ClasseDeLaPartie(b)) return;
  namespace L = WinRelationPartiesDeClasse;
  // Creation comes first so that the flag can then be set on links that exist, whether new or
  // already there.
  L::CreerRelationsPartiesDeClasse(a, b, true);
  L::ModifierObligatoireRelationsPartiesDeClasse(a, b, true);
}

TRefusAffectation AffecterEleve(std::uint32_t ressource, std::uint32_t eleve, std::uint8_t genre,
                                bool signaler) {
  using enum TRefusAffectation;
  const bool classe = genre == RE::GenreClasse;
  // A genre other than class or part fails here too, because the second branch asks for
  // GenrePartie.
  const bool valide =
      WinEleve::ExisteEleve(eleve) &&
      (classe ? WinClasse::ExisteClasse(ressource) &&
                    ressource != WinClasse::NumeroClasseParDefaut()
              : genre == RE::GenrePartie && WinPartieDeClasse::ExistePartieDeClasse(ressource) &&
                    ressource != WinPartieDeClasse::NumeroPartieDeClasseParDefaut());
  if (!valide) return RessourceInvalide;
  // The walks and calls below move the current link and the current part; the guards restore both
  // on each way out.
  TGardePosition gardeLiens(RE::Unite());
  TGardePosition gardeParties(WinPartieDeClasse::Unite());
  if (classe) {
    // His own class again: nothing to do (leaving it would drop his parts).
    if (RE::ClasseDeLEleve(eleve) == ressource) return Aucun;
    // Repeated until no class is left, so the new link is never added beside an old one. A removal
    // that fails ends the loop with a refusal instead of running on.
    while (RE::ClasseDeLEleve(eleve) != 0)
      if (!RE::SupprimerClasseDeLEleve(eleve,
                                       WinPreference::InfosBaseCourante().GererEleves != 0))
        return RessourceInvalide;
    return RE::CreerRelationRessourceEleve(ressource, eleve, genre) ? Aucun : RessourceInvalide;
  }
  const std::uint32_t classeDeLaPartie = ClasseDeLaPartie(ressource);
  // The class comes first because the part is checked against it below. This step is not undone:
  // if the part cannot be joined afterwards, the student stays in the class.
  if (RE::ClasseDeLEleve(eleve) == 0) {
    const TRefusAffectation refus = AffecterEleve(classeDeLaPartie, eleve, RE::GenreClasse, true);
    if (refus != Aucun) return refus;
  }
  TRefusAffectation refus = Aucun;
  std::vector<std::uint32_t> siennes;
  if (RE::ClasseDeLEleve(eleve) != classeDeLaPartie) {
    refus = AutreClasse;
  } else {
    // The list is taken before the new link exists, so it holds only his other parts, and it
    // serves twice: for the compatibility test and for the compulsory links.
    RE::ParcourirPartiesDeLEleve(eleve, [&] {
      siennes.push_back(WinPartieDeClasse::Unite().NumeroCourant());
      return false;
    });
    if (std::find(siennes.begin(), siennes.end(), ressource) != siennes.end()) return Aucun;
    for (const std::uint32_t p : siennes)
      if (PartiesIncompatibles(p, ressource)) refus = CoursSimultanes;
  }
  if (refus != Aucun) {
    if (signaler) Signaler(refus);
    return refus;
  }
  if (!RE::CreerRelationRessourceEleve(ressource, eleve, genre)) return RessourceInvalide;
  // With parts 5 and 8 already his, joining 12 links 5 with 12 and 8 with 12; the pair 5 and 8 is
  // not touched here.
  for (const std::uint32_t p : siennes) LierPartiesObligatoirement(p, ressource);
  return Aucun;
}

bool AffecterEleveALaRessource(std::uint32_t ressource, std::uint32_t eleve, std::uint8_t genre,
                               bool signaler) {
  return AffecterEleve(ressource, eleve, genre, signaler) == TRefusAffectation::Aucun;
}

void AffecterEleveCourantALaClasseDeSaDivision() {
  const std::uint32_t eleve = WinEleve::Unite().NumeroCourant();
  if (eleve == 0) return;
  const std::string nom = WinEleve::Unite().Tampon()->NomDivisionGEP.str();
  const std::uint32_t division = WinDivisionGEP::NumeroDivisionGEPDeNom(nom, false);
  // An unknown division leaves the student where he is, whereas a known division tied to no class
  // goes on and takes him out of his class below.
  if (division == 0) return;
  const bool cascade = WinPreference::InfosBaseCourante().GererEleves != 0;
  std::uint32_t classe = 0;
  {
    TGardePosition garde(WinClasse::Unite());
    if (WinClasse::AllerALaClasseDeDivisionGEP(division))
      classe = WinClasse::Unite().NumeroCourant();
  }
  // Leaving early matters: the removal that follows would otherwise take him out of the class he
  // should be in, and with the cascade out of its parts.
  if (classe != 0 && RE::ClasseDeLEleve(eleve) == classe) return;
  RE::SupprimerClasseDeLEleve(eleve, cascade);
  if (classe != 0) AffecterEleveALaRessource(classe, eleve, RE::GenreClasse, true);
}

bool AffecterEleveSansClasseALaClasseDeSaDivision() {
  if (RE::EleveCourantSansClasse()) AffecterEleveCourantALaClasseDeSaDivision();
  return false;
}

bool AffecterEleveCourantAuxPartiesDeSaClasse(const std::vector<std::uint32_t>& parties,
                                              bool& echec) {
  const std::uint32_t eleve = WinEleve::Unite().NumeroCourant();
  const std::uint32_t classe = RE::ClasseDeLEleve(eleve);
  if (classe == 0) return false;
  // Parts of other classes are passed over and do not count as failures. `echec` is only ever
  // raised, never cleared, so the caller sets it to false before the walk and reads one result for
  // all the students.
  for (const std::uint32_t p : parties)
    if (ClasseDeLaPartie(p) == classe && !AffecterEleveALaRessource(p, eleve, RE::GenrePartie, false))
      echec = true;
  return false;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesAffRelationRessourceEleve);
  ReponseLiens = -1;
}

void Finaliser() { ReponseLiens = -1; }

}  // namespace zem::WinAffRelationRessourceEleve
