/*
 * Decides which courses, subjects, resources and class councils are extracted, by setting the
 * extraction flag of their records. The course and resource operations walk a table, test the
 * current record and pass the answer to a setter such as DefinirExtractionCours or
 * DefinirExtractionRessourceCourante, which keeps the rules on children and default records. Each
 * table has one current record shared by the whole code, so a step that moves it inside a walk
 * must come back before going on. Answers that belong to other modules come through Services,
 * whose hooks are tested before use and are filled after Initialiser has emptied them.
 */
#include "ui/grids/extraction/WinExtra.h"

#include <algorithm>
#include <utility>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "model/councils/WinAffConseilDeClasse.h"
#include "model/councils/WinConseilDeClasse.h"
#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinDemiP.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinFamille.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationFamille.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationSalles.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinParcoursRessource.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "ui/courses/WinAffCours.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinExtra {

namespace {

// The WinExtraConfirmerPBSalle keys are read by FicExtraEcrans, not here, so renaming one of them
// has to be done in both places.
const Traduction::TTexte TextesWinExtra[] = {
    {"WinExtraExtractionEnCours", "Extraction en cours ..."},
    {"WinExtraNommerExtraction", "Nommer l'extraction"},
    {"WinExtraEnregistrerExtractionCourante", "Enregistrer l'extraction courante sous le nom :"},
    {"WinExtraEnregistrementEnCours", "Enregistrement de l'extraction en cours ..."},
    {"WinExtraCertainesSallesSimple",
     "Certaines salles appartiennent à un groupe de salles et ne représentent qu'une seule "
     "salle : seules ces salles sont extraites, avec leurs groupes."},
    {"WinExtraConfirmerPBSalleCaption", "Extraire les cours ayant un problème de salle"},
    {"WinExtraConfirmerPBSalleChoixEffectif",
     "Les cours dont l'effectif dépasse la capacité de leurs salles"},
    {"WinExtraConfirmerPBSalleChoixNombreProf",
     "Les cours ayant moins de salles que de professeurs"},
    {"WinExtraProfesseurs", "Professeurs"},
    {"WinExtraFermer", "Fermer"},
};

namespace RCR = WinRelationCoursRessource;
using TSemaines = TypeDomaineHebdomadaire;

// The choices made for an extraction by occupation. RubriquesChoisies, DisciplinesChoisies and
// SitesChoisis hand out references into this single state, so what a dialog changes there stays
// until Initialiser or Finaliser empties it.
struct TEtat {
  std::vector<std::uint32_t> Rubriques, Disciplines, Sites;
};
TEtat& Etat() {
  static TEtat etat;
  return etat;
}

TTableDe<TCours>& U() { return WinCours::Unite(); }
// Shows the record the course table stands on now: after any AllerA or walk the same call gives
// another course, so a value needed later must be copied first.
TCours& C() { return *WinCours::Unite().Tampon(); }

void SignalerModifie() {
  UniteTable::SignalerBaseModifiee();
}

// The list must be sorted ascending, since a binary search on an unsorted one can miss a number
// that is there.
bool Contient(const std::vector<std::uint32_t>& triee, std::uint32_t n) {
  return std::binary_search(triee.begin(), triee.end(), n);
}
// Keeps the list sorted and free of duplicates, as Contient needs: 5 put into {3, 7} gives {3, 5,
// 7}, and 7 put in again changes nothing.
void Inserer(std::vector<std::uint32_t>& triee, std::uint32_t n) {
  const auto it = std::lower_bound(triee.begin(), triee.end(), n);
  if (it == triee.end() || *it != n) triee.insert(it, n);
}

void Patienter(const char* cle, const std::function<void()>& travail) {
  Patience::ExecuterEnPatientant(Traduction::Traduire(cle), travail);
}
void Patienter(const std::function<void()>& travail) {
  Patienter("WinExtraExtractionEnCours", travail);
}

// The weeks the displays show.
const TSemaines& SemainesAffichees() { return WinDomaine::SemainesSelectionnees; }
const TSemaines& Annee() { return WinDomaine::AnneeComplete; }

// Children are left out because their flag follows their parent's; the walks that use this test
// reach them through DefinirExtractionCours.
bool EstCoursExaminable() {
  return C().StatutCours == WinCours::Enseignement && C().Parente != WinCours::CoursFils;
}

// Every teaching course that is not a child, in record-number order.
void ParcourirCoursExaminables(const std::function<void()>& action) {
  if (!U().Handle()) return;
  U().Parcourir(0, [&] {
    if (EstCoursExaminable()) action();
    return false;
  });
}

// The course list refreshed through its provider.
void ActualiserListeCours() {
  if (const std::shared_ptr<IAffichageListe> l = WinAffichage::InfosListe(7).Liste)
    l->Actualiser(1);
}

// The course of the index of the lists first (the extracted courses of the
// displayed weeks first) made current.
void AllerAuPremierCoursListe() {
  // Going to the first record of the index changes the current course, so this comes after the
  // flags are written, when the order of the index is settled.
  if (U().Handle()) Xi::Premier(U().Handle(), WinCours::IndexTri);
}

// The flag of the current course is a test's answer (the tests that replace
// the extraction); every teaching course that is not a child, or every
// teaching course with `avecFils`, in record order.
void AppliquerTest(const std::function<bool()>& test, bool avecFils) {
  if (!U().Handle()) return;
  U().Parcourir(0, [&] {
    if (C().StatutCours != WinCours::Enseignement) return false;
    if (!avecFils && C().Parente == WinCours::CoursFils) return false;
    DefinirExtractionCours(test());
    return false;
  });
}

// A hook nobody has filled answers false, so a test built on it marks no course as matching.
bool Appeler(const std::function<bool()>& f) { return f && f(); }

// The table of a list kind's items (0: none).
TUniteTable* UniteDeListe(std::uint8_t genreListe) {
  // Kinds 4 and 7, the students and the courses, have no table here: their callers treat them
  // apart before or instead of asking.
  switch (genreListe) {
    case 1:
      return &WinMatiere::Unite();
    case 2:
      return WinRessource::UniteRessource(TGenreRessource::Professeur);
    case 3:
      return WinRessource::UniteRessource(TGenreRessource::Classe);
    case 5:
      return WinRessource::UniteRessource(TGenreRessource::Groupe);
    case 6:
      return WinRessource::UniteRessource(TGenreRessource::Salle);
    default:
      return nullptr;
  }
}

// The extraction flag of the current record of a list kind's table set.
void DefinirExtraitCourant(std::uint8_t genreListe, bool valeur) {
  if (genreListe == 1)
    DefinirMatiereExtraite(valeur);
  else
    DefinirExtractionRessourceCourante(GenreDeListe(genreListe), valeur);
}

// The flag byte of the current record of a table with an extraction flag.
bool LireDrapeau(TUniteTable& u) {
  // ChampExtraction is the byte offset of the flag inside the record, negative for a table that
  // has none. Without a flag, an open table or a current record the answer is simply false.
  const std::int32_t champ = u.Description().ChampExtraction;
  if (champ < 0 || !u.Handle() || u.NumeroCourant() == 0) return false;
  return static_cast<const std::uint8_t*>(u.Handle())[champ] != 0;
}
// Written back when it changes; whether it did.
bool EcrireDrapeau(TUniteTable& u, bool valeur) {
  const std::int32_t champ = u.Description().ChampExtraction;
  if (champ < 0 || !u.Handle() || u.NumeroCourant() == 0) return false;
  auto* a = static_cast<std::uint8_t*>(u.Handle());
  // An unchanged flag is not written, and the false returned lets the callers skip
  // SignalerModifie, so repeating an extraction does not mark the base as modified.
  if ((a[champ] != 0) == valeur) return false;
  a[champ] = valeur ? 1 : 0;
  Xi::Modifier(u.Handle());
  return true;
}

}  // namespace

// Subjects (1), students (4) and courses (7) are not resources with a genre here and give Aucun; a
// caller that accepts those lists must branch on the kind first.
TGenreRessource GenreDeListe(std::uint8_t genreListe) {
  switch (genreListe) {
    case 2:
      return TGenreRessource::Professeur;
    case 3:
      return TGenreRessource::Classe;
    case 5:
      return TGenreRessource::Groupe;
    case 6:
      return TGenreRessource::Salle;
    default:
      return TGenreRessource::Aucun;
  }
}

std::vector<std::uint32_t>& RubriquesChoisies() { return Etat().Rubriques; }
std::vector<std::uint32_t>& DisciplinesChoisies() { return Etat().Disciplines; }
std::vector<std::uint32_t>& SitesChoisis() { return Etat().Sites; }

// ---- Courses

void DefinirExtractionCours(bool valeur) {
  // Without a current course there is nothing to write, and a course that is not a teaching one
  // keeps its flag whatever the caller asks.
  if (!U().Handle() || U().NumeroCourant() == 0) return;
  if (C().StatutCours != WinCours::Enseignement) return;
  const std::uint32_t numero = U().NumeroCourant();
  if (C().Parente == WinCours::CoursFils) {
    // A child is set through its parent, whose step for its children decides.
    if (C().EstExtrait == valeur) return;
    // The parent's number is read before the move, because C() shows the parent once AllerA has
    // succeeded. The tests on the number and on CoursPereDeFils keep the recursion one level deep:
    // a course that names itself as parent, or whose parent is itself a child, is not followed.
    const std::uint32_t pere = C().CoursPere;
    if (pere != numero && pere != 0 && U().AllerA(pere) && C().Parente == WinCours::CoursPereDeFils)
      DefinirExtractionCours(valeur);
    // Back to the child, so that a caller walking the courses goes on from the record it was on.
    U().AllerA(numero);
    return;
  }
  // Clearing reaches the children whatever is displayed, so a parent taken out leaves no extracted
  // child behind. Setting reaches them only when AfficherCoursFils is on; otherwise a request made
  // on a child ends by flagging its parent alone.
  if (C().Parente == WinCours::CoursPereDeFils && (AfficherCoursFils || !valeur)) {
    WinCours::ParcourirCoursFilsParIndex(numero, [valeur] {
      C().EstExtrait = valeur;
      Xi::Modifier(U().Handle());
      SignalerModifie();
      return false;
    });
    // The walk over the children moved the current record, and the lines below read and write the
    // parent through C().
    U().AllerA(numero);
  }
  // Tested after the children, not before, so they are brought into line even when the parent
  // already has the value. Past this point the course really changes, and only then is the
  // duration calculation invalidated.
  if (C().EstExtrait == valeur) return;
  C().EstExtrait = valeur;
  Xi::Modifier(U().Handle());
  WinAffichage::TCalculDureesCours::Invalider();
  SignalerModifie();
}

// Adds to the extraction and clears nothing. Numbers that no longer exist, courses that are not
// teaching ones and children are passed over.
void ExtraireListeCours(std::span<const std::uint32_t> cours) {
  if (!U().Handle()) return;
  for (const std::uint32_t n : cours)
    if (U().AllerA(n) && EstCoursExaminable()) DefinirExtractionCours(true);
}

void DefinirExtractionTousCours(bool valeur) {
  if (!U().Handle()) return;
  ParcourirCoursExaminables([valeur] {
    // A course already at the value is left alone, which spares a parent the rewriting of its
    // children's records.
    if (C().EstExtrait != valeur) DefinirExtractionCours(valeur);
  });
}

void AppliquerAppartenance(TUniteTable& table, std::span<const std::uint32_t> numeros,
                           const std::function<void(bool)>& definir, bool dedans) {
  if (!table.Handle() || !definir) return;
  // The numbers may come in any order, so a sorted copy is made for the binary search. With {5, 2}
  // and dedans true, records 2 and 5 receive true and the others false; with dedans false the
  // answers are swapped.
  std::vector<std::uint32_t> triee(numeros.begin(), numeros.end());
  std::sort(triee.begin(), triee.end());
  table.Parcourir(0, [&] {
    const bool membre = Contient(triee, table.NumeroCourant());
    definir(dedans ? membre : !membre);
    return false;
  });
}

// ---- Resources and subjects

bool EstRessourceCouranteExtraite(TGenreRessource genre) {
  // A part of a class has no flag of its own: it is refused here and in the setter alike.
  if (genre == TGenreRessource::PartieDeClasse) return false;
  TUniteTable* u = WinRessource::UniteRessource(genre);
  return u && LireDrapeau(*u);
}

void DefinirExtractionRessourceCourante(TGenreRessource genre, bool valeur) {
  if (genre == TGenreRessource::PartieDeClasse) return;
  TUniteTable* u = WinRessource::UniteRessource(genre);
  if (!u || u->NumeroCourant() == 0) return;
  // A default resource can only be cleared: a request to extract it turns into false, so an
  // extract-everything walk needs no test of its own and even removes a flag left there.
  if (WinRessource::EstRessourceParDefaut(genre, true)) valeur = false;
  if (EcrireDrapeau(*u, valeur)) SignalerModifie();
}

bool EstMatiereCouranteExtraite() { return LireDrapeau(WinMatiere::Unite()); }

void DefinirMatiereExtraite(bool valeur) {
  TUniteTable& u = WinMatiere::Unite();
  // Unlike a default resource, the default subject is not touched at all, whatever the value
  // asked.
  if (u.NumeroCourant() == 0 || u.EstParDefaut()) return;
  if (EcrireDrapeau(u, valeur)) SignalerModifie();
}

void DefinirExtractionSallesListe(std::span<const std::uint32_t> salles, bool valeur) {
  TUniteTable* u = WinRessource::UniteRessource(TGenreRessource::Salle);
  if (!u || !u->Handle()) return;
  TGardePosition garde(*u);
  for (const std::uint32_t salle : salles) {
    if (!u->AllerA(salle)) continue;
    std::uint32_t groupe = WinRelationSalles::GroupeDeSallesDeLaSalle(salle);
    // A room in no group carries the flag itself.
    if (groupe == 0) {
      DefinirExtractionRessourceCourante(TGenreRessource::Salle, valeur);
      continue;
    }
    // A room inside a group loses its own flag even when valeur is true; the groups above it carry
    // the extraction instead. For room 12 in group 30, itself in group 40, a true leaves 12
    // cleared and flags 30 and 40.
    DefinirExtractionRessourceCourante(TGenreRessource::Salle, false);
    // Each enclosing group up the chain (a chain that loops stops).
    std::vector<std::uint32_t> vus{salle};
    while (groupe != 0 && std::find(vus.begin(), vus.end(), groupe) == vus.end()) {
      vus.push_back(groupe);
      // A group that cannot be reached is skipped, yet the climb goes on from its number to the
      // group above.
      if (u->AllerA(groupe)) DefinirExtractionRessourceCourante(TGenreRessource::Salle, valeur);
      groupe = WinRelationSalles::GroupeDeSallesDeLaSalle(groupe);
    }
  }
}

// The list returned is sorted and without duplicates for every kind, so callers may pass it
// straight to Contient.
std::vector<std::uint32_t> RessourcesSelectionnees(std::uint8_t genreListe) {
  std::vector<std::uint32_t> r;
  if (genreListe == 7) {
    r = WinAffCours::CopierSelectionCours();
  } else {
    const TypeInfosListe& infos = WinAffichage::InfosListe(genreListe);
    // The selection is numbered from 1 to Nombre, both included.
    for (std::uint32_t i = 1; i <= infos.Selection.Nombre; ++i) {
      const std::uint32_t element = infos.Selection.Valeur(i);
      std::uint32_t numero = element, genre = 0;
      // The list's converter turns its element into a record number and a genre; an element it
      // refuses is dropped. Lists without a converter already hold record numbers.
      if (infos.ElementVersRessource && !infos.ElementVersRessource(element, numero, genre))
        continue;
      // The classes list also shows the parts of classes: a part selected
      // stands for its class, the resource of the list's kind.
      if (genreListe == 3 && genre == OctetDe(TGenreRessource::PartieDeClasse))
        numero = WinPartieDeClasse::Unite().Valeur(numero, &TPartieDeClasse::Classe);
      r.push_back(numero);
    }
  }
  // Several elements can stand for one record: with parts 4 and 5 of class 9 both selected, 9
  // comes twice and is kept once.
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

void ExtraireListe(std::uint8_t genreListe, std::uint8_t mode) {
  if (genreListe == 7) {
    // 0 everything, 1 replace, 2 remove, 3 add: ExtraireCours's genres.
    ExtraireCours(mode);
    return;
  }
  TUniteTable* u = UniteDeListe(genreListe);
  if (!u || !u->Handle() || mode > 3) return;
  // Copied before the walk, so the flags are decided from the selection as it was when the command
  // was given.
  const std::vector<std::uint32_t> selection = RessourcesSelectionnees(genreListe);
  u->Parcourir(0, [&] {
    // A room inside a room group is extracted through its outermost group:
    // only the rooms in no group take the mode.
    if (genreListe == 6 && WinRelationSalles::GroupeDeSallesDeLaSalle(u->NumeroCourant()) != 0)
      return false;
    const bool choisi = Contient(selection, u->NumeroCourant());
    // The new flag depends on the mode, on the presence in the selection and on the present flag,
    // which must therefore be read before it is written.
    DefinirExtraitCourant(genreListe, WinAffichage::ExtraitSelonMode(mode, choisi, LireDrapeau(*u)));
    return false;
  });
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
}

// ---- Courses by selection and families

void ExtraireCours(std::uint8_t genre) {
  if (!U().Handle()) return;
  // A copy, because case 2 empties the selection itself once the courses are taken out.
  const std::vector<std::uint32_t> selection = WinAffCours::CopierSelectionCours();
  switch (genre) {
    case 0:
      // With ToutesFamilles on, CoursCourantDeLaFamille answers true for each course, so the walk
      // extracts every teaching course; the choice of a family made earlier is forgotten.
      FamilleChoisie = 0;
      ToutesFamilles = true;
      Patienter([] {
        TGardePosition garde(U());
        ParcourirCoursExaminables([] { DefinirExtractionCours(CoursCourantDeLaFamille()); });
      });
      break;
    case 1:
      // The clearing comes first and the selection is set after it, so the result is the selection
      // alone. A selected child brings in its parent through DefinirExtractionCours.
      DefinirExtractionTousCours(false);
      for (const std::uint32_t n : selection)
        if (U().AllerA(n)) DefinirExtractionCours(true);
      AllerAuPremierCoursListe();
      break;
    case 2:
      Patienter([&] {
        for (const std::uint32_t n : selection) {
          if (!U().AllerA(n)) continue;
          // A child is replaced by its parent before the flag is tested: the parent may be
          // extracted while the child's own flag is off, and testing the child would then leave
          // the parent in.
          if (C().Parente == WinCours::CoursFils && !U().AllerA(C().CoursPere)) continue;
          if (C().EstExtrait) DefinirExtractionCours(false);
        }
        WinAffCours::SelectionnerCours({});
        AllerAuPremierCoursListe();
      });
      break;
    case 3:
      Patienter([&] {
        for (const std::uint32_t n : selection)
          if (U().AllerA(n) && !C().EstExtrait) DefinirExtractionCours(true);
      });
      break;
    default:
      return;
  }
  ActualiserListeCours();
}

bool CoursCourantDeLaFamille() {
  if (ToutesFamilles) return true;
  if (FamilleChoisie > 7 || !U().Handle() || U().NumeroCourant() == 0) return false;
  // Each family is one bit of the course's Familles: with 5 (binary 101) the course is in families
  // 0 and 2 and not in family 1. Numbers above 7 were refused just before, as the byte has no bit
  // for them.
  return (C().Familles >> FamilleChoisie & 1u) != 0;
}

namespace {

// The worker of the family operations: every teaching course that is not a
// child, the current course kept (or the first of the list's order when it
// is not an extracted course of the displayed weeks), then the course list.
void TraiterFamille(const std::function<void()>& action) {
  if (!U().Handle()) return;
  const std::uint32_t courant = U().NumeroCourant();
  Patienter([&] { ParcourirCoursExaminables(action); });
  // The condition does the work: its AllerA puts the current course back, and the empty branch
  // keeps it there when it is still teaching, in the displayed weeks and extracted. Otherwise the
  // first course of the list takes its place.
  if (courant != 0 && U().AllerA(courant) && C().StatutCours == WinCours::Enseignement &&
      C().DansDomaine && C().EstExtrait)
    ;
  else
    AllerAuPremierCoursListe();
  ActualiserListeCours();
}

}  // namespace

// Replaces the extraction: each examined course takes the answer of the family test, so those
// outside the family lose their flag.
void ChoisirFamilleCours(std::uint8_t famille) {
  FamilleChoisie = famille;
  ToutesFamilles = false;
  TraiterFamille([] { DefinirExtractionCours(CoursCourantDeLaFamille()); });
}

// Only the members are touched, so courses already extracted for another reason stay;
// ChoisirFamilleCours would clear them.
void AjouterFamilleCours(std::uint8_t famille) {
  FamilleChoisie = famille;
  ToutesFamilles = false;
  EnleverFamille = false;
  TraiterFamille([] {
    if (CoursCourantDeLaFamille()) DefinirExtractionCours(true);
  });
}

void EnleverFamilleCours(std::uint8_t famille) {
  FamilleChoisie = famille;
  ToutesFamilles = false;
  // Raised only for the length of the removal and lowered again below; AjouterFamilleCours lowers
  // it too before its own walk.
  EnleverFamille = true;
  TraiterFamille([] {
    if (CoursCourantDeLaFamille()) DefinirExtractionCours(false);
  });
  EnleverFamille = false;
}

void NommerFamilleCours(std::uint8_t famille) {
  if (!U().Handle()) return;
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  std::string nom = famille < NombreFamillesNommees ? infos.NomsExtractions[famille].str() : "";
  // Without the hook or after a cancel, neither the names nor the families of the courses have
  // been touched.
  if (!Services.SaisirTexte ||
      !Services.SaisirTexte(Traduction::Traduire("WinExtraNommerExtraction"),
                            Traduction::Traduire("WinExtraEnregistrerExtractionCourante"), nom))
    return;
  if (famille < NombreFamillesNommees) infos.NomsExtractions[famille] = nom;
  FamilleChoisie = famille;
  // Familles is a byte, with room for families 0 to 7; above 7 no course is written.
  if (famille <= 7)
    Patienter("WinExtraEnregistrementEnCours", [famille] {
      // Every record is visited, children and courses of other kinds included, so that the family
      // matches the extraction exactly.
      U().Parcourir(0, [famille] {
        const auto bit = static_cast<std::uint8_t>(1u << famille);
        const std::uint8_t avant = C().Familles;
        // Saving under a family replaces its content: the bit is set on extracted courses and
        // removed from the others, and the other families keep theirs. For family 2 the bit is 4,
        // so an extracted course goes from 1 to 5 and one not extracted from 5 to 1.
        C().Familles = C().EstExtrait ? static_cast<std::uint8_t>(avant | bit)
                                      : static_cast<std::uint8_t>(avant & ~bit);
        Xi::Modifier(U().Handle());
        return false;
      });
    });
  AllerAuPremierCoursListe();
  SignalerModifie();
}

// ---- Courses of the selected subjects and resources

bool CoursCourantDeLaMatiere(std::uint32_t matiere) {
  if (!U().Handle() || U().NumeroCourant() == 0) return false;
  // The course's own subject is the cheap test; only when it differs are the subjects held by its
  // teacher relations looked at.
  if (C().Matiere == matiere) return true;
  const std::uint32_t cours = U().NumeroCourant();
  bool trouve = false;
  {
    // The inner braces end the guard on the relation table before the children are examined, since
    // that step calls this same method and walks the relations again.
    TGardePosition garde(RCR::Unite());
    trouve = RCR::ParcourirRessourcesDeGenreDuCours(
        cours, RCR::Professeur,
        [&](TInfosRessourceParcourue&) { return RCR::MatiereDeLaRelationCourante() == matiere; },
        nullptr, false, true, false, Annee());
  }
  if (trouve) return true;
  if (C().Parente == WinCours::CoursPereDeFils || C().ModeRepartition == 5)
    trouve = WinCours::ParcourirCoursFilsParIndex(
        cours, [matiere] { return CoursCourantDeLaMatiere(matiere); });
  // The children's walk leaves the table on a child; callers go on to write the flag of the course
  // they asked about.
  U().AllerA(cours);
  return trouve;
}

void ExtraireCoursDesMatieresSelectionnees(std::uint8_t mode) {
  if (!U().Handle()) return;
  ModeExtraction = mode;
  const std::vector<std::uint32_t> matieres = RessourcesSelectionnees(1);
  Patienter([&] {
    TGardePosition garde(U());
    U().Parcourir(WinCours::IndexMatiere, [&] {
      // Three cases: to replace, each course is cleared and set again below if it matches; to add,
      // those already extracted are skipped; to remove, those not extracted are skipped. Whatever
      // passes is a course whose flag may have to change.
      if (!EstCoursExaminable()) return false;
      if (mode == ModeExtraire)
        DefinirExtractionCours(false);
      else if ((mode == ModeAjouter) == C().EstExtrait)
        return false;
      for (const std::uint32_t m : matieres)
        if (CoursCourantDeLaMatiere(m)) {
          DefinirExtractionCours(mode != ModeEnlever);
          // One matching subject is enough, so the others are not tried.
          break;
        }
      return false;
    });
  });
  AfficherCoursExtraits(true, 1);
}

// Works on the list shown at the moment. Each selected element is widened to its linked resources,
// and each course of those resources over the whole year takes the mode.
void ExtraireCoursDesRessourcesSelectionnees(std::uint8_t mode) {
  if (!U().Handle()) return;
  ModeExtraction = mode;
  const std::uint8_t genreListe = WinAffichage::GenreListeCourante();
  const std::vector<std::uint32_t> elements = RessourcesSelectionnees(genreListe);
  Patienter([&] {
    TGardePosition garde(U());
    // Cleared once, before any resource is visited: clearing inside the visit would erase the
    // courses found for the resources before it.
    if (mode == ModeExtraire) DefinirExtractionTousCours(false);
    const auto visiter = [mode](TInfosRessourceParcourue& infos) {
      RCR::ParcourirCoursDeRessource(
          OctetDe(infos.Genre), infos.Numero, WinCours::Enseignement,
          [mode](void*) {
            const std::uint32_t n = U().NumeroCourant();
            // A course reached as a child is judged and changed through its parent; a child whose
            // parent cannot be found is skipped.
            if (C().Parente == WinCours::CoursFils && !U().AllerA(C().CoursPere)) return false;
            if (mode == ModeExtraire || (mode == ModeAjouter && !C().EstExtrait))
              DefinirExtractionCours(true);
            else if (mode == ModeEnlever && C().EstExtrait)
              DefinirExtractionCours(false);
            // The walk over the resource's courses continues from the course it gave, not from the
            // parent just visited.
            U().AllerA(n);
            return false;
          },
          nullptr, false, true, false, Annee());
      return false;
    };
    // Students have no courses of their own here: theirs are found through their classes and parts
    // of classes.
    if (genreListe == 4) {
      TUniteTable* eleves = UniteTable::Trouver("ELEVE");
      if (!eleves || eleves->Brute()) return;
      TGardePosition g(*eleves);
      for (const std::uint32_t e : elements) {
        if (!eleves->AllerA(e)) continue;
        WinParcoursRessource::ParcourirRessourcesDeLEleveCourant(TGenreRessource::Classe, visiter,
                                                                 nullptr);
        WinParcoursRessource::ParcourirRessourcesDeLEleveCourant(TGenreRessource::PartieDeClasse,
                                                                 visiter, nullptr);
      }
      // Leaves the lambda only; the refresh after the waiting message still takes place, as it
      // does for a list kind without resources.
      return;
    }
    const TGenreRessource genre = GenreDeListe(genreListe);
    if (genre == TGenreRessource::Aucun) return;
    WinParcoursRessource::TLiens liens;
    // Membres is asked for classes alone, so that a class also brings the resources linked to it
    // as members.
    liens.Membres = genre == TGenreRessource::Classe;
    for (const std::uint32_t r : elements)
      WinParcoursRessource::ParcourirRessourcesLieesDe(genre, r, visiter, nullptr, liens);
  });
  SignalerModifie();
  AfficherCoursExtraits(true, 1);
}

void ExtraireCoursDesServicesSelectionnes() {
  if (!U().Handle()) return;
  std::vector<std::uint32_t> cours =
      Services.CoursDesServicesSelectionnes ? Services.CoursDesServicesSelectionnes()
                                            : std::vector<std::uint32_t>{};
  // Sorted because the walk looks each course up with Contient.
  std::sort(cours.begin(), cours.end());
  Patienter([&] {
    TGardePosition garde(U());
    U().Parcourir(0, [&] {
      // Every parent or single course takes whether it is in the list, so those missing from it
      // are cleared. Children are skipped, as their own absence from the list would otherwise
      // clear their parent.
      if (C().Parente != WinCours::CoursFils)
        DefinirExtractionCours(Contient(cours, U().NumeroCourant()));
      return false;
    });
  });
  WinAffichage::ViderSelectionListe(7);
  AfficherCoursExtraits(true, 1);
}

void EnleverCoursDesServicesSelectionnes() {
  if (!U().Handle()) return;
  const std::vector<std::uint32_t> cours =
      Services.CoursDesServicesSelectionnes ? Services.CoursDesServicesSelectionnes()
                                            : std::vector<std::uint32_t>{};
  // The list is gone through directly and never searched, so it needs no sorting; courses outside
  // it keep their flag.
  Patienter([&] {
    TGardePosition garde(U());
    for (const std::uint32_t n : cours)
      if (U().AllerA(n) && C().Parente != WinCours::CoursFils && C().EstExtrait)
        DefinirExtractionCours(false);
  });
  WinAffichage::ViderSelectionListe(7);
  AfficherCoursExtraits(true, 1);
}

// ---- Tests on every course

void ExtraireCoursAnomalies(std::uint8_t genre, bool option) {
  if (genre > 2) return;
  Patienter([genre] {
    TGardePosition garde(U());
    AppliquerTest(
        [genre] {
          switch (genre) {
            case 0:
              return Appeler(Services.CoursCourantNonPlacable);
            case 1:
              // Courses with this export status are left out of the anomalies whatever their bits
              // say.
              if (C().StatutExportTamrel == 2) return false;
              // The mask keeps bits 0 to 3 and 5 to 9 and ignores bit 4: a value of 0x10 alone
              // does not extract the course, 0x11 does.
              return (WinCours::AnomaliesCoursCourant() & 0x3EF) != 0;
            default:
              return Appeler(Services.CoursCourantMalPrecise);
          }
        },
        false);
  });
  AfficherCoursExtraits(true, option ? 1 : 0);
}

void ExtraireCoursNonConformesMEF() {
  Patienter([] {
    TGardePosition garde(U());
    AppliquerTest([] { return Appeler(Services.CoursCourantNonConformeMEF); }, false);
  });
  AfficherCoursExtraits(true, 1);
}

namespace {

// The tests whose refresh keeps the course list's selection.
void ExtraireSelonTest(const std::function<bool()>& test, bool avecFils) {
  // Differs from the other tests by its ending: only the course list is refreshed, and
  // AfficherCoursExtraits is not called.
  Patienter([&] {
    TGardePosition garde(U());
    AppliquerTest(test, avecFils);
  });
  ActualiserListeCours();
}

}  // namespace

void ExtraireCoursComplexes() {
  ExtraireSelonTest(
      [] { return Services.EstCoursComplexe && Services.EstCoursComplexe(SemainesAffichees()); },
      false);
}

void ExtraireCoursCoEnseignement() {
  ExtraireSelonTest([] { return WinCours::EstCoEnseignementCoursCourant(); }, true);
}

void ExtraireCoursAsynchrones() {
  ExtraireSelonTest(
      [] { return Services.EstCoursAsynchrone && Services.EstCoursAsynchrone(SemainesAffichees()); },
      false);
}

void ExtraireCoursMauvaisePlace() {
  Patienter([] {
    TGardePosition garde(U());
    AppliquerTest(
        [] {
          // The hook is asked only about placed courses; an unplaced one fails the test at once
          // and leaves the extraction.
          return WinCours::EstPlace(C().Etat) && Appeler(Services.CoursCourantMalPlace);
        },
        false);
  });
  AfficherCoursExtraits(true, 1);
}

void ExtraireCoursProblemeSite() {
  ExtraireSelonTest(
      [] {
        const TSemaines w = SemainesAffichees() * C().DomainePotentiel;
        return Services.CoursCourantProblemeSite && Services.CoursCourantProblemeSite(w);
      },
      false);
}

bool CoursCourantAvecProblemeSalle(bool effectif, bool nombreProfesseurs) {
  if (effectif && Services.ProblemeEffectifCoursCourant &&
      Services.ProblemeEffectifCoursCourant(SemainesAffichees()))
    return true;
  if (!nombreProfesseurs) return false;
  const TSemaines w = C().DomainePotentiel;
  // Fewer rooms than teachers is the problem: one room for two teachers answers true, two for two
  // or none for none answer false. The counts cover the course's DomainePotentiel, whereas the
  // headcount test above looks at the displayed weeks.
  return RCR::NombreRessourcesDeGenreCoursCourant(RCR::Salle, w) <
         RCR::NombreRessourcesDeGenreCoursCourant(RCR::Professeur, w);
}

void ExtraireCoursProblemeSalle() {
  bool effectif = true, professeurs = true;
  // The question comes before any flag is touched, so a cancel keeps the present extraction. The
  // two variables come back holding the user's choices.
  if (!Services.ConfirmerProblemeSalle || !Services.ConfirmerProblemeSalle(effectif, professeurs))
    return;
  Patienter([&] {
    TGardePosition garde(U());
    U().Parcourir(0, [&] {
      if (C().StatutCours != WinCours::Enseignement || C().Parente == WinCours::CoursFils)
        return false;
      bool probleme = false;
      if (C().Parente == WinCours::CoursPereDeFils) {
        const std::uint32_t pere = U().NumeroCourant();
        // A parent is extracted as soon as one child has a problem; its own rooms and teachers are
        // not counted.
        probleme = WinCours::ParcourirCoursFilsParIndex(
            pere, [&] { return CoursCourantAvecProblemeSalle(effectif, professeurs); });
        // The parent must be current again, for the flag set below applies to the current record.
        U().AllerA(pere);
      } else {
        probleme = CoursCourantAvecProblemeSalle(effectif, professeurs);
      }
      DefinirExtractionCours(probleme);
      return false;
    });
  });
  AfficherCoursExtraits(true, 1);
}

bool CoursCourantChevaucheRecreation() {
  if (!U().Handle() || U().NumeroCourant() == 0) return false;
  if (C().Parente == WinCours::CoursPereDeFils) return false;
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // Guards the remainder below against a division by zero.
  if (infos.PlacesParJour <= 0) return false;
  // The remainder gives the place within the day: with 10 places a day, place 23 is place 3 of its
  // day, and a course lasting 4 places ends at 7.
  const std::int32_t p = WinCours::PlaceCoursCourant() % infos.PlacesParJour;
  const std::int32_t fin = p + C().Duree;
  for (int i = 0; i < 2; ++i) {
    if (!infos.RecreationActive[i]) continue;
    const std::int32_t r = infos.PositionRecreation[i];
    // The break must fall strictly inside the course. For a course from 3 to 7, a break at 5 is
    // straddled, while one at 3 or at 7 only touches its edge.
    if (p < r && r < fin) return true;
  }
  return false;
}

void ExtraireCoursChevauchantRecreation() {
  Patienter([] {
    TGardePosition garde(U());
    AppliquerTest([] { return WinCours::EstPlace(C().Etat) && CoursCourantChevaucheRecreation(); },
                  true);
  });
  AfficherCoursExtraits(true, 1);
}

// True when the whole year was already displayed and nothing had to change; false tells the caller
// that the weeks were replaced and that the display still has to follow.
bool MettreAnneeComplete() {
  const std::uint32_t annee = WinPeriode::NumeroPeriodeAnneeComplete();
  if (WinDomaine::SemainesSelectionnees == Annee() && WinDomaine::PeriodeSelectionnee == annee)
    return true;
  WinDomaine::SemainesSelectionnees = Annee();
  WinDomaine::PeriodeSelectionnee = annee;
  if (WinAffDomaine::Services.CalculerDomainesCourants)
    WinAffDomaine::Services.CalculerDomainesCourants();
  WinAffDomaine::ActualiserVisibiliteDesCours();
  return false;
}

void ExtraireCoursSurAnneeComplete(const std::vector<std::uint32_t>& cours) {
  // Tested first, so that an empty list changes neither the weeks displayed nor the selection.
  if (cours.empty()) return;
  // Looked at over the whole year, as the courses' weeks are.
  if (!MettreAnneeComplete()) WinAffDomaine::ChangerDomaineAffichage();
  // The courses are added to those already extracted, as ExtraireListeCours clears nothing.
  Patienter([&] { ExtraireListeCours(cours); });
  // Selected in the course list, which the course tab then shows.
  WinAffCours::SelectionnerCours(cours);
  AfficherCoursExtraits(true, 0);
  TypeInfosListe& liste = WinAffichage::InfosListe(7);
  if (const std::shared_ptr<IAffichageListe> l = liste.Liste) l->AppliquerSelection(liste.Selection);
}

void ExtraireCoursNonConstantsSurAnnee(std::uint32_t periode) {
  // The test runs on the whole year.
  if (!MettreAnneeComplete()) WinAffDomaine::ChangerDomaineAffichage();
  ExtraireSelonTest(
      [periode] { return Services.EstCoursNonConstant && Services.EstCoursNonConstant(periode); },
      false);
}

// ---- Resources

void ExtraireRessourcesDesCoursSelectionnes() {
  if (!U().Handle()) return;
  // One sorted list for each genre, indexed by the genre's value: 0 teachers, 2 classes, 4 rooms.
  // All courses are gathered before any flag is written, since a resource stays if even one of
  // them uses it.
  std::array<std::vector<std::uint32_t>, NombreGenresRessource> collectees;
  std::vector<std::uint32_t> matieres;
  Patienter([&] {
    TGardePosition garde(U());
    const auto collecter = [&] {
      Inserer(matieres, C().Matiere);
      RCR::ParcourirRessourcesCoursCourant(
          [&](TInfosRessourceParcourue& r) {
            switch (r.Genre) {
              case TGenreRessource::Professeur: {
                const std::uint32_t m = RCR::MatiereDeLaRelationCourante();
                // A teacher relation can carry a subject other than the course's own; it is
                // collected too, except when absent or the default one.
                if (m != 0 && m != WinMatiere::NumeroMatiereParDefaut()) Inserer(matieres, m);
                // A teacher record counting several occurrences still gives its subject but is not
                // collected itself.
                if (r.NombreDOccurences <= 1) Inserer(collectees[0], r.Numero);
                break;
              }
              case TGenreRessource::PartieDeClasse:
                if (WinRessource::Services.ClassePartieDeClasse)
                  Inserer(collectees[2], WinRessource::Services.ClassePartieDeClasse(r.Numero));
                break;
              case TGenreRessource::Salle: {
                const std::uint32_t racine =
                    WinRelationSalles::GroupeDeSallesRacineDeLaSalle(r.Numero);
                // The outermost group stands for its room; a room in no group, for which the root
                // is 0, stands for itself.
                Inserer(collectees[4], racine != 0 ? racine : r.Numero);
                break;
              }
              default:
                Inserer(collectees[static_cast<std::size_t>(r.Genre)], r.Numero);
                break;
            }
            return false;
          },
          nullptr, false, false, false, SemainesAffichees());
    };
    for (const std::uint32_t n : WinAffCours::CopierSelectionCours()) {
      if (!U().AllerA(n)) continue;
      // Here the resources are taken from the children one by one instead of from the course
      // itself.
      if (C().Parente == WinCours::CoursPereDeFils || C().ModeRepartition == 5)
        WinCours::ParcourirCoursFilsParIndex(n, [&] {
          collecter();
          return false;
        });
      else
        collecter();
    }
    for (const TGenreRessource g : {TGenreRessource::Professeur, TGenreRessource::Groupe,
                                    TGenreRessource::Classe, TGenreRessource::Salle}) {
      TUniteTable* u = WinRessource::UniteRessource(g);
      if (!u || !u->Handle()) continue;
      const auto& liste = collectees[static_cast<std::size_t>(g)];
      // Each resource takes whether it was collected, so this replaces the extraction of the four
      // genres. A genre no selected course uses ends up with nothing extracted.
      u->Parcourir(0, [&] {
        DefinirExtractionRessourceCourante(g, Contient(liste, u->NumeroCourant()));
        return false;
      });
    }
    const std::uint32_t defaut = WinMatiere::NumeroMatiereParDefaut();
    WinMatiere::Unite().Parcourir(0, [&] {
      const std::uint32_t m = WinMatiere::Unite().NumeroCourant();
      if (m != defaut) DefinirMatiereExtraite(Contient(matieres, m));
      return false;
    });
  });
  // The selections of the subject, teacher, class, group and room lists are emptied, as their
  // contents have just changed.
  for (const std::uint32_t g : {1u, 2u, 3u, 5u, 6u}) WinAffichage::ViderSelectionListe(g);
}

namespace {

// Every teacher takes whether it is in the list (never the default or
// undesignated teachers).
void ExtraireProfesseursDeLaListe(const std::vector<std::uint32_t>& liste) {
  TUniteTable* u = WinRessource::UniteRessource(TGenreRessource::Professeur);
  if (!u || !u->Handle()) return;
  u->Parcourir(0, [&] {
    DefinirExtractionRessourceCourante(TGenreRessource::Professeur,
                                       Contient(liste, u->NumeroCourant()));
    return false;
  });
}

// The list filled by WinClasse is numbered from 1 and must be freed after use, hence the pair of
// calls to Traces. Inserer keeps a teacher once even when several classes name them.
void AjouterProfsPrincipaux(std::vector<std::uint32_t>& liste) {
  TListeNumeros l{};
  Traces::InitialiserListe(l);
  WinClasse::AjouterProfsPrincipauxClasseCourante(l);
  for (std::uint32_t i = 1; i <= l.Nombre; ++i) Inserer(liste, l.Valeur(i));
  Traces::LibererListe(l);
}

}  // namespace

void ExtraireProfesseursPrincipaux() {
  std::vector<std::uint32_t> liste;
  WinClasse::Unite().Parcourir(0, [&] {
    AjouterProfsPrincipaux(liste);
    return false;
  });
  ExtraireProfesseursDeLaListe(liste);
}

void ExtraireProfesseursPrincipauxSelection() {
  std::vector<std::uint32_t> liste;
  const std::uint8_t genreListe = WinAffichage::GenreListeCourante();
  TGardePosition garde(WinClasse::Unite());
  for (const std::uint32_t n : RessourcesSelectionnees(genreListe)) {
    std::uint32_t classe = n;
    if (genreListe != 3) continue;
    if (WinClasse::Unite().AllerA(classe)) AjouterProfsPrincipaux(liste);
  }
  ExtraireProfesseursDeLaListe(liste);
}

void ExtraireEquipePedagogiqueSelection() {
  std::vector<std::uint32_t> liste;
  for (const std::uint32_t classe : RessourcesSelectionnees(3)) {
    TListeNumeros cours{};
    Traces::InitialiserListe(cours);
    // Takes the courses of the class and of its linked resources over the whole year, then the
    // teachers of each; the result does not depend on the weeks displayed.
    RCR::ListerCoursDeRessourceEtLiees(RCR::Classe, classe, cours, Annee());
    TGardePosition garde(U());
    for (std::uint32_t i = 1; i <= cours.Nombre; ++i)
      RCR::ParcourirRessourcesDeGenreDuCours(
          cours.Valeur(i), RCR::Professeur,
          [&](TInfosRessourceParcourue& r) {
            Inserer(liste, r.Numero);
            return false;
          },
          nullptr, false, true, false, Annee());
    Traces::LibererListe(cours);
  }
  ExtraireProfesseursDeLaListe(liste);
}

void ExtraireGroupesDesClassesSelectionnees() {
  std::vector<std::uint32_t> groupes;
  WinParcoursRessource::TLiens liens;
  liens.Membres = true;
  // Groups are looked for from the class and from each of its members, so a group made of only a
  // part of the class is found too.
  for (const std::uint32_t classe : RessourcesSelectionnees(3))
    WinParcoursRessource::ParcourirRessourcesLieesDe(
        TGenreRessource::Classe, classe,
        [&](TInfosRessourceParcourue& r) {
          WinRelationGroupeComposante::ParcourirGroupesDeLaComposanteCourante(r.Genre, [&] {
            Inserer(groupes,
                    WinRessource::UniteRessource(TGenreRessource::Groupe)->NumeroCourant());
            return false;
          });
          return false;
        },
        nullptr, liens);
  DefinirExtractionGroupes(groupes);
}

void DefinirExtractionGroupes(std::span<const std::uint32_t> groupes) {
  TUniteTable* u = WinRessource::UniteRessource(TGenreRessource::Groupe);
  if (!u) return;
  // Groups outside the list are cleared, so the call replaces the extraction of the groups.
  AppliquerAppartenance(
      *u, groupes,
      [](bool b) { DefinirExtractionRessourceCourante(TGenreRessource::Groupe, b); }, true);
}

bool ExtraireGroupesDeSallesSimples(bool avertir) {
  TUniteTable* u = WinRessource::UniteRessource(TGenreRessource::Salle);
  if (!u || !u->Handle()) return false;
  std::vector<std::uint32_t> salles;
  WinRelationSalles::Unite().Parcourir(0, [&] {
    const std::uint32_t salle = WinRelationSalles::Unite().Tampon()->Salle;
    // Only rooms tied to a group and standing for fewer than two occurrences are kept. When there
    // are none the method returns false and the extraction is untouched.
    if (WinRessource::NombreDOccurencesRessource(TGenreRessource::Salle, salle) < 2)
      Inserer(salles, salle);
    return false;
  });
  if (salles.empty()) return false;
  if (avertir)
    VclDialogue::AfficherMessage(true, Traduction::Traduire("WinExtraCertainesSallesSimple"), "",
                                 gmInformation, {mdbOk});
  // The numbers are gathered before any change because DefinirExtractionSallesListe moves the room
  // table itself, which would disturb a walk in progress.
  std::vector<std::uint32_t> toutes;
  u->Parcourir(0, [&] {
    toutes.push_back(u->NumeroCourant());
    return false;
  });
  DefinirExtractionSallesListe(toutes, false);
  // Must follow the clearing. For a simple room 12 in group 30, the first call clears both, then
  // this one leaves 12 cleared and flags 30.
  DefinirExtractionSallesListe(salles, true);
  return true;
}

void DefinirExtractionConseilsDeSession(std::uint32_t session, bool valeur) {
  WinAffConseilDeClasse::DefinirExtractionConseilsDeSession(session, valeur);
}

namespace {

// The councils list's selection kept around a change of the extraction,
// the display refreshed after it.
template <class F>
void ChangerExtractionConseils(F&& changer) {
  // Taken by value: ConseilsSelectionnes gives access to the live list, and a reference would
  // follow any change made to it during the callback.
  const std::vector<std::uint32_t> selection = WinAffConseilDeClasse::ConseilsSelectionnes();
  changer();
  WinAffConseilDeClasse::ConseilsSelectionnes() = selection;
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
}

}  // namespace

void ExtraireTousLesConseils(std::uint32_t session) {
  if (session == 0) return;
  ChangerExtractionConseils([session] { DefinirExtractionConseilsDeSession(session, true); });
}

void ExtraireConseilsDuProfesseur(std::uint32_t session, std::uint32_t professeur) {
  if (session == 0 || professeur == 0) return;
  ChangerExtractionConseils([session, professeur] {
    // The whole session is cleared first, so the councils found below are the only ones of this
    // session left extracted; other sessions are not touched.
    DefinirExtractionConseilsDeSession(session, false);
    TGardePosition garde(WinConseilDeClasse::Unite());
    for (const std::uint32_t conseil : WinConseilDeClasse::ListeConseilsDeSession(session)) {
      if (!WinConseilDeClasse::AllerAuConseil(conseil)) continue;
      const std::uint32_t cours = WinConseilDeClasse::Unite().Tampon()->Cours;
      bool siege = false;
      for (const std::uint32_t lien : RCR::RelationsDuCours(cours, 0))
        if (RCR::Unite().Vue()[lien].Ressource == professeur) siege = true;
      // The council is made current again before its record is written, so the write does not
      // depend on what the search through the relations left current.
      if (!siege || !WinConseilDeClasse::AllerAuConseil(conseil)) continue;
      WinConseilDeClasse::Unite().Tampon()->EstExtrait = true;
      Xi::Modifier(WinConseilDeClasse::Unite().Handle());
    }
  });
}

void ExtraireConseilsDUnProfesseur(std::uint32_t session) {
  if (session == 0 || !Services.ChoisirProfesseurConseils) return;
  const std::uint32_t professeur = Services.ChoisirProfesseurConseils();
  // Zero means that no teacher was chosen; a number missing from the table is refused as well, and
  // the extraction stays as it was.
  if (professeur == 0 || !WinProfesseur::Unite().Existe(professeur)) return;
  WinProfesseur::Unite().AllerA(professeur);
  ExtraireConseilsDuProfesseur(session, professeur);
}

// ---- Refresh

void AfficherCoursExtraits(bool afficher, std::uint16_t option) {
  // Without a running application of the expected type, or without its working groups, the flags
  // stay set and no display is touched.
  if (!afficher || !TApplicationCorvane::Existe()) return;
  auto* application = dynamic_cast<TApplicationZem*>(TApplicationCorvane::Instance());
  if (!application || !application->GroupesDeTravail()) return;
  // Read before the display changes: from the planning, the list display is asked for by name.
  const bool planning = application->AffichageCourantEst("ZEM", "COURS", "PLANNING");
  application->AfficherAffichage("ZEM", "COURS", option, planning ? "LISTE" : "");
}

// ---- The hooks of the user's settings

namespace {

bool EstTableCours(std::string_view table) { return table == WinCours::NomTable; }

TGenreRessource GenreDeTable(std::string_view table) {
  for (const TGenreRessource g : GenresRessource)
    if (table == RCR::TablesDesGenres[static_cast<std::size_t>(g)]) return g;
  // Subjects and courses are not among the genres, so their table names also end here; the callers
  // below compare those names first.
  return TGenreRessource::Aucun;
}

void ExtraireToutDeTable(std::string_view table) {
  if (EstTableCours(table)) {
    TGardePosition garde(U());
    DefinirExtractionTousCours(true);
    return;
  }
  // Subjects have no genre, hence their own branch and their own setter.
  if (table == "MATIERE") {
    TGardePosition garde(WinMatiere::Unite());
    WinMatiere::Unite().Parcourir(0, [] {
      DefinirMatiereExtraite(true);
      return false;
    });
    return;
  }
  const TGenreRessource g = GenreDeTable(table);
  TUniteTable* u = WinRessource::UniteRessource(g);
  if (!u || u->Brute() || !u->Handle()) return;
  TGardePosition garde(*u);
  u->Parcourir(0, [g] {
    DefinirExtractionRessourceCourante(g, true);
    return false;
  });
}

void DefinirExtractionDeTable(std::string_view table, bool valeur) {
  if (EstTableCours(table)) {
    DefinirExtractionCours(valeur);
  } else if (table == "MATIERE") {
    DefinirMatiereExtraite(valeur);
  } else {
    // Goes through the same setter as the lists, so settings read from the user cannot extract a
    // default resource.
    DefinirExtractionRessourceCourante(GenreDeTable(table), valeur);
  }
}

}  // namespace

void Initialiser() {
  Crochets::Declarer(
      "WinExtra::Services", "zem_ui_grids_extraction", Services,
      {
          ZEM_CROCHET_PROVISOIRE(TServices, CoursCourantNonPlacable),
          ZEM_CROCHET_PROVISOIRE(TServices, CoursCourantMalPrecise),
          ZEM_CROCHET(TServices, CoursCourantNonConformeMEF, "WinGEP"),
          ZEM_CROCHET_PROVISOIRE(TServices, CoursCourantMalPlace),
          ZEM_CROCHET_PROVISOIRE(TServices, CoursCourantProblemeSite),
          ZEM_CROCHET(TServices, EstCoursComplexe, "WinExtra"),
          ZEM_CROCHET_PROVISOIRE(TServices, EstCoursAsynchrone),
          ZEM_CROCHET_PROVISOIRE(TServices, EstCoursNonConstant),
          ZEM_CROCHET_PROVISOIRE(TServices, ProblemeEffectifCoursCourant),
          ZEM_CROCHET(TServices, CoursDesServicesSelectionnes, "FicAffServiceClasse"),
          ZEM_CROCHET(TServices, ChoisirProfesseurConseils, "FicExtraConseils"),
          ZEM_CROCHET(TServices, ConfirmerProblemeSalle, "FicExtraEcrans"),
          ZEM_CROCHET(TServices, SaisirTexte, "FicExtraEcrans"),
          ZEM_CROCHET_PROVISOIRE(TServices, CoursCourantDisponibleSurPlace),
      });
  Traduction::AjouterTextes(TextesWinExtra);
  // Emptied before the hooks below are set; moving this line after them would lose
  // EstCoursComplexe. Hooks belonging to other modules must be installed after this method has
  // run.
  Services = {};
  // A course that leaves a part of a class no lunch service on its day.
  WinDemiP::Services.ExtraireCoursCourant = [] { DefinirExtractionCours(true); };
  // The hook examines the course that is current when it is called, which is the one AppliquerTest
  // has reached.
  Services.EstCoursComplexe = [](const TypeDomaineHebdomadaire& semaines) {
    return WinRelationCoursRessource::EstCoursComplexe(WinCours::Unite().NumeroCourant(), semaines);
  };
  // The modes, choices and criteria go back to their starting values here, so a second start keeps
  // nothing of the previous one.
  ModeExtraction = ModeExtraire;
  FamilleChoisie = 0;
  ToutesFamilles = true;
  EnleverFamille = false;
  LimiterAuxExtraits = false;
  AvecRubriques = AvecDisciplines = AvecSites = false;
  AfficherCoursFils = false;
  Etat() = {};
  CriteresCours = {};
  WinRubri::LibererContenuSelection(&SelectionExtraction());
  OccupationPeinte = {};
  // The flags the user's settings read go through the rules of the lists.
  WinParametreUtilisateur::Services.ExtraireTout = &ExtraireToutDeTable;
  WinParametreUtilisateur::Services.DefinirExtraction = &DefinirExtractionDeTable;
  // Rooms inside a group are passed over by the settings, because their flag is kept off and
  // carried by their groups.
  WinParametreUtilisateur::Services.Ignorer = [](std::string_view table) {
    return GenreDeTable(table) == TGenreRessource::Salle &&
           WinRelationSalles::GroupeDeSallesRacineDeLaSalleCourante() != 0;
  };
}

void Finaliser() {
  // Removes the hooks along with the functions they hold, then empties the choices and frees the
  // selection's contents as Initialiser does.
  Services = {};
  WinDemiP::Services.ExtraireCoursCourant = nullptr;
  Etat() = {};
  CriteresCours = {};
  WinRubri::LibererContenuSelection(&SelectionExtraction());
  OccupationPeinte = {};
  // The three settings hooks return to their default functions instead of null, so
  // WinParametreUtilisateur finds the values it defines itself once this module has stopped.
  WinParametreUtilisateur::Services.ExtraireTout =
      WinParametreUtilisateur::ServicesParDefaut().ExtraireTout;
  WinParametreUtilisateur::Services.DefinirExtraction =
      WinParametreUtilisateur::ServicesParDefaut().DefinirExtraction;
  WinParametreUtilisateur::Services.Ignorer = WinParametreUtilisateur::ServicesParDefaut().Ignorer;
}

}  // namespace zem::WinExtra
