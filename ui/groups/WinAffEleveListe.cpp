// The students list's logic: its filter, the texts of its columns, its
// edits and creation row, and the commands on the selected students.

#include <algorithm>
#include <set>
#include <utility>

#include "app/noyau/WinAffichage.h"
#include "framework/Format.h"
#include "framework/TexteLocale.h"
#include "store/NetBase.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/councils/WinEleveConseil.h"
#include "model/relations/WinAffRelationRessourceEleve.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRegime.h"
#include "model/relations/WinRegimeSortie.h"
#include "model/relations/WinRelationMatiereEleve.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinNiveau.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrZem.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/groups/WinAffEleve.h"

namespace zem::WinAffEleve {

namespace {

namespace RE = WinRelationRessourceEleve;
namespace A = WinAffRelationRessourceEleve;
// The genre codes the relation functions take. A group is genre 1 in ElevesDeLaRessource, where
// the three codes are written as plain numbers.
constexpr std::uint8_t GenreClasse = 2, GenrePartie = 3;
// The students' kind of the display framework.
constexpr std::uint32_t ListeEleves = 4;

// The code asks for these texts by key, through Traduire, once InitialiserListe has registered the
// table. The %d of the class removal question is filled by AffecterClasse with a std::int32_t, so
// a reworded text must keep exactly that one placeholder.
const Traduction::TTexte TextesListeEleves[] = {
    {"WinAffEleveClasses", "Classes"},
    {"WinConstGroupes", "Groupes"},
    {"WinAffEleveNiveaux", "Niveaux"},
    {"WinAffEleveTousLesEleves", "Tous les élèves"},
    {"WinAffEleveToutesLesClasses", "Les élèves des classes"},
    {"WinAffEleveLesElevesSansClasses", "Les élèves sans classe"},
    {"WinAffEleveElevesDe", "Élèves de"},
    {"WinAffEleveTousLesGroupes", "Les élèves des groupes"},
    {"WinAffEleveLesElevesSansGroupes", "Les élèves sans groupe"},
    {"WinAffEleveTousLesNiveaux", "Les élèves des niveaux"},
    {"WinAffEleveLesElevesSansNiveaux", "Les élèves sans niveau"},
    {"WinAffEleveMajeur", "Majeur"},
    {"WinAffEleveDelegue", "Délégué"},
    {"WinAffEleveDejaDansListe",
     "Un élève de mêmes nom, prénom et date de naissance existe déjà."},
    {"WinAffEleveNEstPasDateValide", "n'est pas une date de naissance valide."},
    {"WinAffEleveNEstPasValide", "n'est pas valide : tapez M ou F."},
    {"WinAffElevePasEleve", "La base ne contient aucun élève."},
    {"WinAffEleveRetirerClasseEleves", "Retirer de leur classe les %d élèves sélectionnés ?"},
    {"WinAffEleveNomVide", "Le nom de l'élève ne peut pas être vide."},
};

// Reads by number into a local copy, so a caller holds the student's values without depending on
// which record is current in the unit. The result of the copy is not tested, hence the
// value-initialised record to start from.
TEleve LireEleve(std::uint32_t eleve) {
  TEleve e{};
  WinEleve::Unite().CopierArticle(eleve, &e);
  return e;
}

// Accented letters too: a name is written ANDRÉ, not ANDRé.
char Majuscule(char c) { return MajusculeAnsi(c); }
char Minuscule(char c) { return MinusculeAnsi(c); }
std::string EnMajuscules(const std::string& t) { return MajusculesAnsi(t); }

// Only the blank character is trimmed, not tabs. "  M " has its first other character at 2 and its
// last at 2, so one character is kept: "M". A text of blanks alone gives an empty string, which is
// what the name checks rely on.
std::string Rogner(const std::string& t) {
  const auto debut = t.find_first_not_of(' ');
  if (debut == std::string::npos) return {};
  return t.substr(debut, t.find_last_not_of(' ') - debut + 1);
}

// The flag change is only ever raised, never lowered, so one variable can be carried through a
// whole loop and tell at the end whether at least one student differed. A student who cannot be
// reached leaves it as it was.
void ModifierExtraction(std::uint32_t eleve, bool valeur, bool& change) {
  TGardePosition garde(WinEleve::Unite());
  if (!WinEleve::AllerAuEleve(eleve)) return;
  if (WinEleve::Unite().Tampon()->EstExtrait != valeur) change = true;
  ModifierExtractionEleveCourant(valeur);
}

// Without an installed list the call does nothing, so the commands below can call it
// unconditionally.
void Actualiser(bool reconstruire) {
  if (Services.ActualiserListe) Services.ActualiserListe(reconstruire);
}

}  // namespace

// ---- Extraction

bool ModifierExtractionEleveCourant(bool valeur) {
  // Works on the unit's current record, so the caller must have positioned it first. A flag that
  // already has the value counts as success and writes nothing. The base is not marked modified
  // here: that is left to the callers, because some flag changes are only for display.
  TEleve* e = WinEleve::Unite().Tampon();
  if (!e || WinEleve::Unite().NumeroCourant() == 0) return false;
  if (e->EstExtrait == valeur) return true;
  e->EstExtrait = valeur;
  return Xi::Modifier(WinEleve::Unite().Handle());
}

// The change is found but not passed on: a caller who wants the base marked modified has to do it
// himself or go through ExtraireEleves.
void ModifierExtractionEleve(std::uint32_t eleve, bool valeur) {
  bool change = false;
  ModifierExtraction(eleve, valeur, change);
}

// The base is marked once after the loop, and only if a flag really differed, so extracting
// students who are already extracted leaves it unmarked.
void ExtraireEleves(const std::vector<std::uint32_t>& eleves, bool valeur, bool signaler) {
  bool change = false;
  for (const std::uint32_t e : eleves) ModifierExtraction(e, valeur, change);
  if (change && signaler) UniteTable::SignalerBaseModifiee();
}

// The numbers are gathered first and the flags written after the walk has ended, so no record is
// changed while the unit is being walked. AppliquerFiltre keeps to the same order.
void ExtraireTousLesEleves(bool valeur, bool signaler) {
  std::vector<std::uint32_t> eleves;
  WinEleve::ParcourirEleves(0, [&] {
    if (WinEleve::Unite().Tampon()->EstExtrait != valeur)
      eleves.push_back(WinEleve::Unite().NumeroCourant());
    // A walk goes on while its callback gives false and stops on true; the searches further down
    // use true to stop at the student found.
    return false;
  });
  ExtraireEleves(eleves, valeur, signaler);
}

// The selection is copied out of a TListeNumeros, which counts from 1 and must be released once
// read. The result is sorted and without duplicates, which the binary search of
// AllerAuNiemeEleveSelectionne requires.
std::vector<std::uint32_t> ElevesSelectionnes() {
  TListeNumeros liste{};
  Traces::InitialiserListe(liste);
  WinAffichage::RessourcesDeLaSelection(ListeEleves, liste);
  std::vector<std::uint32_t> v;
  for (std::uint32_t i = 1; i <= liste.Nombre; ++i) v.push_back(liste.Valeur(i));
  Traces::LibererListe(liste);
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

void CommandeExtractionEleves(int mode, const std::vector<std::uint32_t>& selection) {
  if (mode == 0) {
    ExtraireTousLesEleves(true);
    // Choice 0 stands for every student, so the stored filter agrees with the flags just set. The
    // kind of filter is left as it is.
    ChoixFiltreEleves() = 0;
  } else if (mode == 1) {
    // The order matters: clearing every flag after extracting the selection would leave nobody
    // extracted.
    ExtraireTousLesEleves(false);
    ExtraireEleves(selection, true);
  } else if (mode == 2) {
    ExtraireEleves(selection, false);
  }
  // A hand-made extraction matches no filter choice. The stored choice becomes -1, so a later
  // AppliquerFiltre returns at once instead of overwriting the flags set here.
  if (mode == 1 || mode == 2) AnnulerFiltre(3);
  Actualiser(true);
}

bool AllerAEleveExtraitParNom(const std::string& texte) {
  // Names are compared in capitals and on at most 25 characters of the typed text, so the case
  // typed does not matter.
  const std::string cle = EnMajuscules(texte.substr(0, 25));
  std::uint32_t trouve = 0, dernier = 0;
  WinEleve::ParcourirEleves(WinEleve::IndexExtraits, [&] {
    const TEleve& e = *WinEleve::Unite().Tampon();
    dernier = WinEleve::Unite().NumeroCourant();
    // The test is "at or after", not "equal": with LEROY and MARTIN extracted, typing "mar" stops
    // on MARTIN, the first name not below MAR.
    if (e.EstExtrait && EnMajuscules(e.Nom.str()) >= cle) {
      trouve = dernier;
      return true;
    }
    return false;
  });
  // When no name reaches the typed text, the last student walked becomes current, so typing past
  // the end goes to the end. The function gives true in both cases.
  WinEleve::AllerAuEleve(trouve ? trouve : dernier);
  return true;
}

bool AllerAuNiemeEleveSelectionne(std::uint32_t n) {
  const std::vector<std::uint32_t> selection = ElevesSelectionnes();
  // The rank counts from 1, so 0 is refused like a rank beyond the selection.
  if (n == 0 || selection.size() < n) return false;
  std::uint32_t rang = 0, trouve = 0;
  WinEleve::ParcourirEleves(WinEleve::IndexNomPrenomDate, [&] {
    const std::uint32_t e = WinEleve::Unite().NumeroCourant();
    // The rank advances only for selected students, because the increment sits behind the && test.
    // With 5, 9 and 12 selected and a name order of 9, 5, 12, asking for n = 2 counts 9 as the
    // first and stops on 5.
    if (std::binary_search(selection.begin(), selection.end(), e) && ++rang == n) {
      trouve = e;
      return true;
    }
    return false;
  });
  // The walk only notes the number; the student is made current once it is over.
  return trouve != 0 && WinEleve::AllerAuEleve(trouve);
}

// ---- Filter

std::uint8_t& TypeFiltreEleves() { return WinPreference::InfosBaseCourante().GenreListeEleves; }
// Like the kind above, this is a reference into the current base's settings: assigning to it
// changes the stored filter itself.
std::int32_t& ChoixFiltreEleves() {
  return WinPreference::InfosBaseCourante().RessourceListeEleves;
}

std::vector<std::string> TypesFiltre() {
  using Traduction::Traduire;
  // The order is a contract: the item at position 0, 1 or 2 is kind 1, 2 or 3 in ChoixFiltre and
  // AppliquerFiltre. Kind 0, left by AnnulerFiltre, has no item here.
  return {Traduire("WinAffEleveClasses"), Traduire("WinConstGroupes"),
          Traduire("WinAffEleveNiveaux")};
}

std::vector<std::string> ChoixFiltre(std::vector<std::uint32_t>& numeros) {
  using Traduction::Traduire;
  // The two lists run in parallel with an offset of three: the item choix[3 + i] belongs to
  // numeros[i]. A class or group that is skipped must therefore be skipped in both. Any kind other
  // than 1 to 3 leaves both lists empty.
  numeros.clear();
  std::vector<std::string> choix;
  switch (TypeFiltreEleves()) {
    case 1: {
      choix = {Traduire("WinAffEleveTousLesEleves"), Traduire("WinAffEleveToutesLesClasses"),
               Traduire("WinAffEleveLesElevesSansClasses")};
      const std::uint32_t defaut = WinClasse::NumeroClasseParDefaut();
      WinClasse::ParcourirClasses(WinClasse::IndexNom, [&] {
        const std::uint32_t c = WinClasse::Unite().NumeroCourant();
        // The default class is not offered as a choice, and the default group is left out below in
        // the same way.
        if (c == defaut) return false;
        numeros.push_back(c);
        choix.push_back(Traduire("WinAffEleveElevesDe") + " " +
                        WinClasse::Unite().Tampon()->Nom.str());
        return false;
      });
      break;
    }
    case 2: {
      choix = {Traduire("WinAffEleveTousLesEleves"), Traduire("WinAffEleveTousLesGroupes"),
               Traduire("WinAffEleveLesElevesSansGroupes")};
      const std::uint32_t defaut = WinGroupe::NumeroGroupeParDefaut();
      WinGroupe::ParcourirGroupes(WinGroupe::IndexNom, [&] {
        const std::uint32_t g = WinGroupe::Unite().NumeroCourant();
        if (g == defaut) return false;
        numeros.push_back(g);
        choix.push_back(WinGroupe::Unite().Tampon()->Nom.str());
        return false;
      });
      break;
    }
    case 3:
      choix = {Traduire("WinAffEleveTousLesEleves"), Traduire("WinAffEleveTousLesNiveaux"),
               Traduire("WinAffEleveLesElevesSansNiveaux")};
      // Every level walked is offered: there is no default one to leave out here.
      WinNiveau::ParcourirNiveaux(0, [&] {
        numeros.push_back(WinNiveau::Unite().NumeroCourant());
        choix.push_back(WinNiveau::Unite().Tampon()->Libelle.str());
        return false;
      });
      break;
    default:
      break;
  }
  return choix;
}

void AppliquerFiltre(bool signaler) {
  const std::int32_t choix = ChoixFiltreEleves();
  const std::uint8_t type = TypeFiltreEleves();
  // A negative choice means no filter is in force, and the flags stay as the user or a command set
  // them.
  if (choix < 0) return;
  if (choix == 0) {
    ExtraireTousLesEleves(true, signaler);
    return;
  }
  // Whether a student is in the filter's set (choices 1 and 2), or the
  // students of the chosen item (3 and up).
  std::set<std::uint32_t> dedans;
  if (choix >= 3) {
    std::vector<std::uint32_t> numeros;
    // The choices are listed again to turn the stored position back into a number, so a stored
    // choice only means something in the present order of the names. Choice 5 gives rank 2, the
    // third item listed. A rank past the end leaves the set empty, and then nobody is extracted.
    ChoixFiltre(numeros);
    const std::size_t rang = static_cast<std::size_t>(choix) - 3;
    if (rang < numeros.size()) {
      const std::uint32_t n = numeros[rang];
      // Gathering into a set lets a student who is reached by more than one path count once.
      const auto ajouter = [&] {
        dedans.insert(WinEleve::Unite().NumeroCourant());
        return false;
      };
      if (type == 1) RE::ParcourirElevesDeLaClasse(n, ajouter);
      if (type == 2) RE::ParcourirElevesDuGroupe(n, ajouter);
      // A level has no students of its own: they are reached through each of its classes.
      if (type == 3)
        WinClasse::ParcourirClassesDuNiveau(n, 0, [&] {
          RE::ParcourirElevesDeLaClasse(WinClasse::Unite().NumeroCourant(), ajouter);
          return false;
        });
    }
  }
  // Both halves are needed, since students outside the filter must lose a flag left by an earlier
  // extraction. They are written only after the walk.
  std::vector<std::uint32_t> oui, non;
  TGardePosition garde(WinEleve::Unite());
  WinEleve::ParcourirEleves(0, [&] {
    const std::uint32_t e = WinEleve::Unite().NumeroCourant();
    bool retenu;
    if (choix >= 3) {
      retenu = dedans.count(e) != 0;
    } else {
      // Choices 1 and 2 need no set, because each student is asked directly whether he has a
      // class, a group or a class with a level. Any kind other than 1 or 2 is treated as the level
      // here.
      const bool membre = type == 1   ? RE::ClasseDeLEleve(e) != 0
                          : type == 2 ? !RE::GroupesDeLEleve(e).empty()
                                      : RE::ClasseDeLEleveAvecNiveau(e);
      // Choice 2 is the exact complement of choice 1, so together they cover every student once.
      retenu = choix == 1 ? membre : !membre;
    }
    (retenu ? oui : non).push_back(e);
    return false;
  });
  ExtraireEleves(oui, true, signaler);
  ExtraireEleves(non, false, signaler);
}

bool AnnulerFiltre(int raison) {
  const std::int32_t choix = ChoixFiltreEleves();
  const std::uint8_t type = TypeFiltreEleves();
  bool annuler = false;
  // A created student is extracted by CreerEleve, so the choices "every student" and "those
  // without" can stand; any other choice is dropped.
  if (raison == 1) annuler = choix != 0 && choix != 2;
  // After a class change only the class kind with choice 0 or 1 stands. Group and level filters
  // are dropped too, since a student's groups and level can come through his class.
  if (raison == 2) annuler = !(type == 1 && (choix == 0 || choix == 1));
  if (raison == 3) annuler = true;
  if (!annuler) return false;
  // Only the stored filter is reset. The extraction flags are untouched, so the list keeps the
  // students it was showing and a plain refresh is enough.
  TypeFiltreEleves() = 0;
  ChoixFiltreEleves() = -1;
  Actualiser(false);
  return true;
}

// ---- Column texts

std::string PrenomMisEnForme(const std::string& prenom, bool complet) {
  std::string t = prenom;
  if (!complet) {
    // The search starts at the fourth character so that a very short first piece is not cut off:
    // "jean paul" becomes "Jean", while "le thu", whose blank is at index 2, stays whole. A text
    // shorter than three characters is simply not found to contain a blank.
    const std::size_t blanc = t.find(' ', 3);
    if (blanc != std::string::npos) t.resize(blanc);
  }
  bool debut = true;
  for (char& c : t) {
    c = debut ? Majuscule(c) : Minuscule(c);
    // A hyphen starts a new capital in both forms, a blank only in the complete one: "MARIE-LOU
    // ANNE" gives "Marie-Lou Anne" when complete and "Marie-Lou" when usual.
    debut = c == '-' || (complet && c == ' ');
  }
  return t;
}

std::string NomPrenomUsuel(std::uint32_t eleve) {
  const TEleve e = LireEleve(eleve);
  std::string t = EnMajuscules(e.Nom.str());
  // Piece by piece: GCC 12's optimiser takes "x" + a temporary for an
  // overlapping copy.
  if (!e.Prenom.str().empty()) {
    t += ' ';
    t += PrenomMisEnForme(e.Prenom.str(), false);
  }
  return t;
}

std::string NomPrenomComplet(std::uint32_t eleve) {
  const TEleve e = LireEleve(eleve);
  std::string t = EnMajuscules(e.Nom.str());
  // Piece by piece: GCC 12's optimiser takes "x" + a temporary for an
  // overlapping copy.
  if (!e.Prenom.str().empty()) {
    t += ' ';
    t += PrenomMisEnForme(e.Prenom.str(), true);
  }
  return t;
}

std::string ClasseEleve(std::uint32_t eleve) { return RE::NomClasseDeLEleve(eleve); }

std::string GroupesEleve(std::uint32_t eleve) {
  // A group reached through the class and a part is named once.
  std::vector<std::uint32_t> groupes = RE::GroupesDeLEleve(eleve);
  std::sort(groupes.begin(), groupes.end());
  // Duplicates are removed by number, before the names are read. Two different groups bearing the
  // same name are therefore both listed.
  groupes.erase(std::unique(groupes.begin(), groupes.end()), groupes.end());
  std::vector<std::string> noms;
  for (const std::uint32_t g : groupes) {
    TGroupe groupe{};
    // A group whose record cannot be read is left out instead of adding an empty name between two
    // commas.
    if (WinGroupe::Unite().CopierArticle(g, &groupe)) noms.push_back(groupe.Nom.str());
  }
  std::sort(noms.begin(), noms.end());
  std::string t;
  for (const std::string& n : noms) t += (t.empty() ? "" : ", ") + n;
  return t;
}

bool EstMajeur(TDateTime naissance, TDateTime maintenant) {
  // A birth date of 0 means none is known, and such a student is never shown as adult.
  if (naissance == 0) return false;
  int a = 0, m = 0, j = 0;
  DecodeDate(naissance, a, m, j);
  // For a birth on 29 February the encoding fails every time: 18 is not a multiple of 4, so the
  // eighteenth year after a leap year is never one.
  TDateTime anniversaire = 0;
  // Born on 29 February: adult on 1 March of a common year.
  if (!TryEncodeDate(a + 18, m, j, anniversaire)) anniversaire = EncodeDate(a + 18, 3, 1);
  // Whole days are compared, so the student is adult from the first minute of the birthday,
  // whatever the hour in either value.
  return JourEntier(maintenant) >= JourEntier(anniversaire);
}

std::string MajeurEleve(std::uint32_t eleve, TDateTime maintenant) {
  return EstMajeur(LireEleve(eleve).Date, maintenant) ? Traduction::Traduire("WinAffEleveMajeur")
                                                      : std::string();
}

std::string FormationEleve(std::uint32_t eleve) {
  const TEleve e = LireEleve(eleve);
  TMEF mef{};
  // No formation, or one whose record cannot be read, gives an empty text. Otherwise the long
  // label is preferred and the short one stands in when it is empty.
  if (!e.MEF || !WinMEF::Unite().CopierArticle(e.MEF, &mef)) return {};
  return mef.LibelleLong.str().empty() ? mef.Libelle.str() : mef.LibelleLong.str();
}

std::string OptionEleve(std::uint32_t eleve, int rang) {
  namespace M = WinRelationMatiereEleve;
  TGardePosition garde(M::Unite());
  if (!M::AllerALaRelationMatiereEleveDOrdre(eleve, static_cast<std::uint32_t>(rang))) return {};
  const std::uint32_t matiere = M::Unite().Tampon()->Matiere;
  TMatiere m{};
  // Subject numbers 0 and 1 are both treated as no option, so such a rank exists but has an empty
  // text.
  if (matiere <= 1 || !WinMatiere::Unite().CopierArticle(matiere, &m)) return {};
  return m.Libelle.str();
}

std::string OptionsEleve(std::uint32_t eleve) {
  namespace M = WinRelationMatiereEleve;
  std::string t;
  // The walk ends at the first rank without a relation, whereas a rank whose text is empty is only
  // passed over. With ranks 1, 2 and 4 present, 4 is not reached; with 1, 2 and 3 present and 2
  // empty, options 1 and 3 are joined.
  for (int rang = 1; rang <= 5; ++rang) {
    {
      // The inner block ends this guard before OptionEleve takes its own on the same unit.
      TGardePosition garde(M::Unite());
      if (!M::AllerALaRelationMatiereEleveDOrdre(eleve, static_cast<std::uint32_t>(rang))) break;
    }
    const std::string option = OptionEleve(eleve, rang);
    if (!option.empty()) t += (t.empty() ? "" : ", ") + option;
  }
  return t;
}

std::vector<std::uint32_t> ElevesDeLaRessource(std::uint8_t genre, std::uint32_t numero) {
  namespace RE = WinRelationRessourceEleve;
  // The set makes a student found through several classes or parts of a group appear once.
  std::set<std::uint32_t> eleves;
  const auto ajouter = [&] {
    eleves.insert(WinEleve::Unite().NumeroCourant());
    return false;
  };
  if (genre == 1)
    RE::ParcourirElevesDuGroupe(numero, ajouter);
  else if (genre == 2 || genre == 3)
    RE::ParcourirElevesDeLaRessource(genre, numero, ajouter);
  // Pairs sort on the name, then on the number, so students with the same usual name still come
  // out in a fixed order.
  std::vector<std::pair<std::string, std::uint32_t>> ordre;
  for (const std::uint32_t e : eleves) ordre.emplace_back(NomPrenomUsuel(e), e);
  std::sort(ordre.begin(), ordre.end());
  std::vector<std::uint32_t> v;
  for (const auto& [texte, e] : ordre) v.push_back(e);
  return v;
}

std::string DelegueEleve(std::uint32_t eleve) {
  return WinEleveConseil::EleveAUneParticipation(eleve)
             ? Traduction::Traduire("WinAffEleveDelegue")
             : std::string();
}

std::string SexeEleve(std::uint32_t eleve) {
  // Any value other than 0 reads as F; CreerEleve writes 1 for F and 0 for M.
  return Traduction::Traduire(LireEleve(eleve).Sexe != 0 ? "WinAffEleveF" : "WinAffEleveM");
}

std::string RegimeEleve(std::uint32_t eleve) {
  TRegime r{};
  const TEleve e = LireEleve(eleve);
  // The && binds tighter than the ?:, so a regime of 0 is never looked up and gives the empty
  // text, as does a record that cannot be read.
  return e.Regime && WinRegime::Unite().CopierArticle(e.Regime, &r) ? r.LibelleLong.str()
                                                                    : std::string();
}

std::string RegimeSortieEleve(std::uint32_t eleve) {
  TRegimeSortie r{};
  const TEleve e = LireEleve(eleve);
  // The exit regime is shown by its code, unlike the regime above, which is shown by its long
  // label.
  return e.RegimeSortie && WinRegimeSortie::Unite().CopierArticle(e.RegimeSortie, &r)
             ? r.Code.str()
             : std::string();
}

// ---- Edits

TRefusEleve VerifierDate(TDateTime date, TDateTime aujourdhui, TDateTime& retenue) {
  // The output is set in every case, refusals included, so the returned value must be looked at
  // before the date is used.
  retenue = date;
  // This test must come first and compares days only: today typed with an hour later than now is
  // still "no date" and not a date in the future.
  if (JourEntier(date) == JourEntier(aujourdhui)) {
    retenue = 0;
    return TRefusEleve::Aucun;
  }
  // The lower bound is itself refused: 29 December 1899 fails and the next day passes.
  if (JourEntier(date) > JourEntier(aujourdhui) || date <= EncodeDate(1899, 12, 29))
    return TRefusEleve::DateInvalide;
  return TRefusEleve::Aucun;
}

namespace {

// A change of the student's record; refused when another student has the
// same name, first name and birth date.
template <class F>
TRefusEleve ModifierEleve(std::uint32_t eleve, F modifier) {
  // The helper positions the unit before calling the modifier, because the WinEleve functions used
  // inside act on the current student. A false from the modifier is read as a duplicate; a student
  // who cannot be reached is passed over with no refusal.
  TGardePosition garde(WinEleve::Unite());
  if (!WinEleve::AllerAuEleve(eleve)) return TRefusEleve::Aucun;
  if (modifier()) {
    UniteTable::SignalerBaseModifiee();
    return TRefusEleve::Aucun;
  }
  return TRefusEleve::Doublon;
}

}  // namespace

TRefusEleve ModifierNom(std::uint32_t eleve, const std::string& nom) {
  // Trimming serves the test only: a name of blanks is refused, but an accepted name is stored as
  // typed.
  if (Rogner(nom).empty()) return TRefusEleve::NomVide;
  return ModifierEleve(eleve, [&] {
    // An unchanged name is accepted without calling the write, so validating a cell left as it was
    // cannot be refused as a duplicate of itself.
    return LireEleve(eleve).Nom.str() == nom || WinEleve::ModifierNomEleveCourant(nom);
  });
}

TRefusEleve ModifierPrenom(std::uint32_t eleve, const std::string& prenom) {
  return ModifierEleve(eleve, [&] {
    // No emptiness test here: a student may have no first name, and NomPrenomUsuel then gives the
    // name alone without a trailing blank.
    return LireEleve(eleve).Prenom.str() == prenom || WinEleve::ModifierPrenomEleveCourant(prenom);
  });
}

TRefusEleve ModifierDate(std::uint32_t eleve, TDateTime date) {
  return ModifierEleve(eleve, [&] {
    // The range of the date is not examined at this point; VerifierDate is the separate step for
    // that.
    return LireEleve(eleve).Date == date || WinEleve::ModifierDateEleveCourant(date);
  });
}

void BasculerSexe(std::uint32_t eleve) {
  ModifierEleve(eleve,
                [&] { return WinEleve::ModifierSexeEleveCourant(LireEleve(eleve).Sexe ? 0 : 1); });
}

std::uint32_t CreerEleve(const std::string& nom, const std::string& prenom, TDateTime date,
                         const std::string& sexe, TRefusEleve& refus) {
  const std::string s = EnMajuscules(Rogner(sexe));
  refus = TRefusEleve::Aucun;
  // The checks form a chain, so a single refusal comes back, in the order name, sex, date. A row
  // with neither name nor sex reports the empty name. A date of 0 means none and skips the date
  // check.
  if (Rogner(nom).empty()) refus = TRefusEleve::NomVide;
  else if (s != "M" && s != "F") refus = TRefusEleve::SexeInvalide;
  else if (date != 0) {
    TDateTime retenue = 0;
    refus = VerifierDate(date, Date(), retenue);
    // VerifierDate turns today into 0, so the value it retained replaces the one typed.
    date = retenue;
  }
  if (refus != TRefusEleve::Aucun) return 0;
  // Taken only once the checks have passed. From here on the unit's own buffer is filled, so what
  // was the current record is no longer in it.
  TGardePosition garde(WinEleve::Unite());
  TEleve& e = *WinEleve::Unite().Tampon();
  // The initialisation has to precede the assignments, which put the typed values over its own.
  WinEleve::InitialiserEleve(e);
  e.Nom = nom;
  e.Prenom = prenom;
  e.Date = date;
  e.Sexe = s == "F" ? 1 : 0;
  if (!WinEleve::InsererEleveCourant()) {
    refus = TRefusEleve::Doublon;
    return 0;
  }
  // The number is read while the new record is still current. The extraction just below relies on
  // this too, since it flags the current student so that he appears in the list whatever the
  // filter says.
  const std::uint32_t numero = WinEleve::Unite().NumeroCourant();
  ModifierExtractionEleveCourant(true);
  AnnulerFiltre(1);
  UniteTable::SignalerBaseModifiee();
  return numero;
}

void SignalerRefus(TRefusEleve refus, const std::string& texte) {
  using Traduction::Traduire;
  // The typed text is used only for a wrong date or sex, where the message continues it; the other
  // two messages stand alone. No refusal means a silent return.
  std::string message;
  switch (refus) {
    case TRefusEleve::Doublon:
      message = Traduire("WinAffEleveDejaDansListe");
      break;
    case TRefusEleve::DateInvalide:
      message = texte + " " + Traduire("WinAffEleveNEstPasDateValide");
      break;
    case TRefusEleve::SexeInvalide:
      message = texte + " " + Traduire("WinAffEleveNEstPasValide");
      break;
    case TRefusEleve::NomVide:
      message = Traduire("WinAffEleveNomVide");
      break;
    case TRefusEleve::Aucun:
      return;
  }
  VclDialogue::AfficherMessage(true, message, {}, gmInformation, BoutonsDeValeur(1u << mdbOk));
}

// ---- Commands on several students

void AffecterClasse(const std::vector<std::uint32_t>& eleves, std::uint32_t classe) {
  bool change = false;
  // ReponseLiens is shared with the relation module and held at 0 for the length of this command.
  // Every branch comes down to the line that puts -1 back, so a return added in between would
  // leave the 0 behind for later commands.
  A::ReponseLiens = 0;
  if (classe == 0) {
    // Only students who have a class are counted and asked about: with five selected, two of them
    // without a class, the question says 3. When none has one, no question is asked.
    std::vector<std::uint32_t> avecClasse;
    for (const std::uint32_t e : eleves)
      if (RE::ClasseDeLEleve(e) != 0) avecClasse.push_back(e);
    // Taking several students out of their class (and, students managed,
    // out of their council places) is asked once.
    if (!avecClasse.empty() &&
        VclDialogue::AfficherMessage(
            true,
            Format(Traduction::Traduire("WinAffEleveRetirerClasseEleves"),
                   static_cast<std::int32_t>(avecClasse.size())),
            {}, gmConfirmation, BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes) {
      const bool cascade = WinPreference::InfosBaseCourante().GererEleves != 0;
      // With |= the call is made for every student. A "change || ..." in its place would stop
      // removing after the first success.
      for (const std::uint32_t e : avecClasse) change |= RE::SupprimerClasseDeLEleve(e, cascade);
    }
  } else if (eleves.size() == 1 && Services.ChangerDeClasse) {
    // One student: the window shows his new class's parts to choose.
    if (RE::ClasseDeLEleve(eleves[0]) != classe) change = Services.ChangerDeClasse(eleves[0], classe);
  } else {
    // Students already in the class are skipped, so giving a class again to the same students
    // neither marks the base nor resets the filter.
    for (const std::uint32_t e : eleves)
      if (RE::ClasseDeLEleve(e) != classe)
        change |= A::AffecterEleveALaRessource(classe, e, GenreClasse, false);
  }
  A::ReponseLiens = -1;
  if (change) {
    UniteTable::SignalerBaseModifiee();
    AnnulerFiltre(2);
  }
  Actualiser(false);
}

void AffecterRegime(const std::vector<std::uint32_t>& eleves, std::uint32_t regime) {
  // Each student is a separate edit through ModifierEleve, so one refusal does not stop the
  // others, and it is not reported.
  for (const std::uint32_t e : eleves)
    ModifierEleve(e, [&] { return WinEleve::ModifierRegimeEleveCourant(regime); });
  Actualiser(false);
}

void AffecterRegimeSortie(const std::vector<std::uint32_t>& eleves, std::uint32_t regime) {
  for (const std::uint32_t e : eleves)
    ModifierEleve(e, [&] { return WinEleve::ModifierRegimeSortieEleveCourant(regime); });
  Actualiser(false);
}

void AjouterElevesALaRessource(const std::vector<std::uint32_t>& eleves, std::uint8_t genre,
                               std::uint32_t ressource) {
  if (WinEleve::NombreDEleves() == 0) {
    VclDialogue::AfficherMessage(true, Traduction::Traduire("WinAffElevePasEleve"), {},
                                 gmInformation, BoutonsDeValeur(1u << mdbOk));
    return;
  }
  bool change = false;
  // The window serves exactly one student at a time; several students, or no window installed, go
  // through the direct assignment below.
  if (genre == GenreClasse && eleves.size() == 1 && Services.ChangerDeClasse) {
    // One student into a class: the window shows the class's parts to choose.
    if (RE::ClasseDeLEleve(eleves[0]) != ressource)
      change = Services.ChangerDeClasse(eleves[0], ressource);
  } else {
    // For a class, a student who is already in it is not assigned again, and leaves change as it
    // is. Any genre other than the class is handled as a part.
    for (const std::uint32_t e : eleves)
      change |= genre == GenreClasse
                    ? (RE::ClasseDeLEleve(e) != ressource &&
                       A::AffecterEleveALaRessource(ressource, e, GenreClasse, false))
                    : A::AffecterEleveALaRessource(ressource, e, GenrePartie, true);
  }
  if (change) UniteTable::SignalerBaseModifiee();
  Actualiser(false);
}

// ---- The rows

std::uint8_t ColonneDuNom(const std::string& nom) {
  // The position in NomsColonnes is the column's value, so the names must stay in the order of
  // TColonneEleve. An unknown name gives NombreColonnes, which DefinirColonneTri ignores.
  for (std::uint8_t c = 0; c < NombreColonnes; ++c)
    if (nom == NomsColonnes[c]) return c;
  return NombreColonnes;
}

std::string TexteColonne(std::uint32_t eleve, std::uint8_t colonne, TDateTime maintenant) {
  // One copy serves the columns that are plain fields; the others are worked out by functions that
  // read the student again by number.
  const TEleve e = LireEleve(eleve);
  switch (colonne) {
    case ColNom:
      return e.Nom.str();
    case ColPrenom:
      return e.Prenom.str();
    case ColNaissance:
      return e.Date != 0 ? FormatDateTime("dd/mm/yyyy", e.Date) : std::string();
    case ColSexe:
      return SexeEleve(eleve);
    case ColClasse:
      return ClasseEleve(eleve);
    case ColMajeur:
      return MajeurEleve(eleve, maintenant);
    case ColNoNation:
      return e.NumeroNational.str();
    case ColFormation:
      return FormationEleve(eleve);
    case ColOptions:
      return OptionsEleve(eleve);
    case ColGroupes:
      return GroupesEleve(eleve);
    case ColDelegue:
      return DelegueEleve(eleve);
    case ColRegime:
      return RegimeEleve(eleve);
    case ColRegimeSortie:
      return RegimeSortieEleve(eleve);
    default:
      return {};
  }
}

namespace {

// A text as a key of the locale's order, case ignored.
std::string CleDe(const std::string& texte) {
  // The buffer is fixed, and CleTexteLocale may report more bytes than it holds. The length kept
  // is then the buffer's 512, so very long texts are compared on the start of their key only.
  std::uint8_t cle[512];
  const std::size_t n = CleTexteLocale(texte, true, cle, sizeof cle);
  // The key's closing zero left out, so that a longer text sorts after.
  const std::size_t longueur = n <= sizeof cle && n > 0 ? n - 1 : std::min(n, sizeof cle);
  return std::string(reinterpret_cast<const char*>(cle), longueur);
}

// The key a student sorts on by a column, whose text is given: the column's
// key (an empty text after every other), then the name's and first name's.
std::string CleTri(const TEleve& e, std::uint8_t tri, const std::string& texte) {
  // A date is written year first and at a fixed width, so comparing texts compares dates: 7 March
  // 2008 gives 20080307. Missing values get 0xFF bytes, which std::string compares as unsigned and
  // so places last. Sorting by name leaves this part empty, as the name follows anyway.
  std::string premier;
  if (tri == ColNaissance)
    premier = e.Date != 0 ? FormatDateTime("yyyymmdd", e.Date) : std::string(8, '\xFF');
  else if (tri != ColNom)
    premier = texte.empty() ? std::string(1, '\xFF') : CleDe(texte);
  return premier + '\x01' + CleDe(e.Nom.str()) + '\x01' + CleDe(e.Prenom.str());
}

}  // namespace

TSourceEleves::TSourceEleves(std::uint8_t colonneTri)
    : TSourceLignes<TLigneEleve>(TDefinition{}), tri_(colonneTri) {
  // The base is first built with an empty definition because it is constructed before tri_, which
  // Definition reads. The real one can only be given here, in the body.
  Redefinir(Definition());
}

void TSourceEleves::DefinirColonneTri(std::uint8_t colonne) {
  // An unknown column is ignored, and so is the present one, which would otherwise define the
  // source again for nothing.
  if (colonne >= NombreColonnes || colonne == tri_) return;
  // The column is stored before Definition runs, since that method copies it into the function
  // that builds the rows.
  tri_ = colonne;
  Redefinir(Definition());
}

TSourceEleves::TDefinition TSourceEleves::Definition() {
  TDefinition d;
  d.Enumerer = [](std::vector<std::uint32_t>& numeros) {
    WinEleve::ParcourirEleves(0, [&] {
      if (WinEleve::Unite().Tampon()->EstExtrait)
        numeros.push_back(WinEleve::Unite().NumeroCourant());
      return false;
    });
  };
  // A copy is captured, not the object, so the definition keeps its own column until the next
  // Redefinir. The time is captured with it: majority is judged at one moment for all rows of a
  // definition.
  const std::uint8_t tri = tri_;
  d.Construire = [tri, maintenant = Now()](std::uint32_t numero, TLigneEleve& l) {
    l.Eleve = numero;
    for (std::uint8_t c = 0; c < NombreColonnes; ++c)
      l.Textes[c] = TexteColonne(numero, c, maintenant);
    l.SansClasse = l.Textes[ColClasse].empty();
    // The texts must be filled by now, because the key is made from the sort column's own text.
    l.Cle = CleTri(LireEleve(numero), tri, l.Textes[tri]);
    return true;
  };
  d.Avant = [](const TLigneEleve& a, const TLigneEleve& b) { return a.Cle < b.Cle; };
  d.Compteur = [] { return NetBase::Modification(NetBase::BaseCourante); };
  return d;
}

std::string TexteTriEleve(std::uint8_t indice, std::uint32_t eleve) {
  // These indices follow the catalogue's numbering, not TColonneEleve. For the options 9 is
  // subtracted: 10, 11 and 12 give ranks 1, 2 and 3.
  switch (indice) {
    case 5: return ClasseEleve(eleve);
    case 6: return MajeurEleve(eleve, Now());
    case 8: return FormationEleve(eleve);
    case 9: return OptionsEleve(eleve);
    case 10: case 11: case 12: return OptionEleve(eleve, indice - 9);
    case 13: return GroupesEleve(eleve);
    case 15: return DelegueEleve(eleve);
    default: return {};
  }
}

void InitialiserListe() {
  Traduction::AjouterTextes(TextesListeEleves);
  // The students kind's items are the students themselves.
  TypeInfosListe& i = WinAffichage::InfosListe(ListeEleves);
  // Element and student number are the same here, so both conversions pass the number through.
  // Element 0 is the only one refused.
  i.ElementVersRessource = [](std::uint32_t element, std::uint32_t& numero, std::uint32_t& genre) {
    numero = element;
    genre = 0;
    return element != 0;
  };
  i.RessourceVersElement = [](std::uint32_t numero, std::uint32_t) { return numero; };
  WinPrZem::ServicesImpression.ElevesAImprimer = [] { return ElevesAImprimer(); };
}
// Takes back the hook set by InitialiserListe, so printing no longer calls into this list
// afterwards.
void FinaliserListe() { WinPrZem::ServicesImpression.ElevesAImprimer = nullptr; }

std::vector<WinPrZem::TEleveImprime> ElevesAImprimer() {
  std::vector<WinPrZem::TEleveImprime> r;
  const auto ajouter = [&r](std::uint32_t eleve) {
    // The class may be 0, for a student without one; he is passed on all the same.
    r.push_back({eleve, WinRelationRessourceEleve::ClasseDeLEleve(eleve)});
  };
  // A selection is printed in the order in which it is held, without the sort used below, and
  // keeps only the numbers accepted by the unit's view.
  if (WinPrUtl::ChoixRessourcesImprimees == WinPrUtl::ChoixSelection) {
    const TListeNumeros& s = WinAffichage::InfosListe(ListeEleves).Selection;
    for (std::uint32_t k = 1; k <= s.Nombre; ++k)
      if (WinEleve::Unite().Vue().Si(s.Valeur(k))) ajouter(s.Valeur(k));
    return r;
  }
  // In the students list's order: its sort column, then the names.
  const bool extraits = WinPrUtl::ChoixRessourcesImprimees == WinPrUtl::ChoixExtraction;
  // ColonneTriListe is a shared variable that the list window sets, so it is checked against the
  // number of columns before it selects a text; the name serves otherwise.
  const std::uint8_t tri = ColonneTriListe < NombreColonnes ? ColonneTriListe : std::uint8_t{ColNom};
  const TDateTime maintenant = Now();
  std::vector<std::pair<std::string, std::uint32_t>> cles;
  WinEleve::ParcourirEleves(0, [&] {
    const TEleve& e = *WinEleve::Unite().Tampon();
    if (!extraits || e.EstExtrait) {
      const std::uint32_t eleve = WinEleve::Unite().NumeroCourant();
      // The key is built by the same CleTri as the rows of TSourceEleves, which is what makes the
      // printed order match the list on screen. A change to the key belongs in that function so
      // that both follow.
      cles.emplace_back(CleTri(e, tri, TexteColonne(eleve, tri, maintenant)), eleve);
    }
    return false;
  });
  // Only the keys are compared, and students with equal keys stay in the order of the walk.
  std::stable_sort(cles.begin(), cles.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [cle, eleve] : cles) ajouter(eleve);
  return r;
}

}  // namespace zem::WinAffEleve
