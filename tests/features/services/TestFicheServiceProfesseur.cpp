// The administrative fields of the teachers' service sheets: the eleven
// change commands over the selected teachers (the none row, the
// confirmations for one and for several teachers, the dates carried down a
// column, the echelon's limits), the cells' entries of the list, the
// shared titles of the grade and assignment columns, that showing the
// fields writes nothing, and the changes kept through a save and reopen.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "features/services/WinAffVSProfesseur.h"
#include "framework/DateHeure.h"
#include "framework/Version.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/UniteTable.h"
#include "model/relations/WinEtablissementVS.h"
#include "model/relations/WinStatut.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinFonctionProf.h"
#include "model/resources/WinGrade.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinModaliteAffectation.h"
#include "model/resources/WinModaliteService.h"
#include "model/resources/WinNatureSupport.h"
#include "model/resources/WinProfesseur.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/lists/WinTri.h"
#include "ui/resources/teachers/FicAffInfosProfesseurEnseignement.h"
#include "ui/resources/teachers/FicAffInfosProfesseurIdent.h"
#include "ui/resources/teachers/WinAffInfosProfesseurEnseignement.h"
#include "ui/resources/teachers/WinAffProfesseur.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem::tests {
namespace {

namespace VS = WinAffVSProfesseur;
namespace IP = WinInfosProfesseur;
namespace AP = WinAffProfesseur;
using TI = TInfosProfesseur;

// The teachers list as the current list, its selection, the choices and
// dates answered by script.
struct FichesService : EcoleGrilles {
  // Made current by address in the constructor, so it has to live as long as the fixture; the
  // destructor sets the current composition back to nullptr before this member goes.
  TCompositionAffichage Composition;
  // One entry per pop-up opened, in order. Tests read its size to tell whether a chooser was
  // opened at all, and its rows through Texte, which counts from 0 while Rang counts from 1.
  std::vector<WinAffRessource::TChoixParametre> Choix;
  // In the nomenclature pop-ups row 1 is the none row, so the label of rank n is answered with n +
  // 1: 3 chooses the second label. The support pop-up has no such row.
  std::uint32_t Rang = 1;  // 0: cancelled
  std::vector<TDateTime> DatesProposees;
  std::vector<std::string> TitresDates;
  TDateTime DateSaisie = 46000;
  bool DateValidee = true;
  // Stays at -1 until the echelon pop-up is opened, which lets a test prove that it never was.
  std::int32_t EchelonPropose = -1;
  std::int32_t EchelonSaisi = 5;
  bool Confirmations = true;

  // Replaces the pop-ups by lambdas that record what they were given and answer from the fields
  // above. They capture this and read the fields when called, so a test can change an answer
  // between two commands without installing anything again.
  FichesService() {
    WinAffichage::DefinirCompositionCourante(&Composition);
    WinAffichage::GroupeDeTravailCourant = 4;
    Composition.GenreListe = 2;
    // The list's elements stand for the teachers themselves here: element e gives resource e with
    // 0 as the second number, so teacher numbers can go straight into the selection.
    WinAffichage::InfosListe(2).ElementVersRessource = [](std::uint32_t e, std::uint32_t& n,
                                                          std::uint32_t& g) {
      n = e;
      g = 0;
      return true;
    };
    WinAffRessource::ServicesModification.Choisir = [this](const WinAffRessource::TChoixParametre& c) {
      Choix.push_back(c);
      return Rang;
    };
    // The value is passed both ways: on entry it is what the command proposes, on return what the
    // user is supposed to have typed. SaisirDate works in the same manner, and its return value
    // says whether the pop-up was validated.
    VS::Services.SaisirEchelon = [this](std::int32_t& v) {
      EchelonPropose = v;
      v = EchelonSaisi;
      return true;
    };
    VS::Services.SaisirDate = [this](const std::string& titre, int, TDateTime& d) {
      TitresDates.push_back(titre);
      DatesProposees.push_back(d);
      d = DateSaisie;
      return DateValidee;
    };
    VS::Services.AfficherConfirmations = [this] { return Confirmations; };
    WinTri::Etat().Reglages.Professeurs[0] = AP::ColProfNom;
    // A new base has no function of its own.
    for (const char* f : {"ENS", "DOCUMENT", "CPE"}) EXPECT_TRUE(WinFonctionProf::CreerFonctionProf(f));
  }
  // Undoes the global settings of the constructor and of the tests. The hooks hold a pointer to
  // this fixture, and many tests build several fixtures one after another, so the next one must
  // not find the state of the last.
  ~FichesService() {
    WinAffRessource::ServicesModification = {};
    VS::Finaliser();
    WinAffichage::InfosListe(2).ElementVersRessource = nullptr;
    Traces::ViderListe(WinAffichage::InfosListe(2).Selection);
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::GroupeDeTravailCourant = 0;
    // Put back here rather than in the tests that switch to consultation, so that it also happens
    // when an ASSERT leaves the test early.
    WinFichier::ModeAccesBase = WinFichier::ModeModification;
  }
  // Replaces the selection rather than adding to it. The numbers are inserted sorted, so the order
  // given matters only for its first teacher, who becomes the current one. An empty list empties
  // the selection and leaves the current teacher where he was.
  void Selectionner(const std::vector<std::uint32_t>& professeurs) {
    TListeNumeros& s = WinAffichage::InfosListe(2).Selection;
    Traces::ViderListe(s);
    for (std::uint32_t p : professeurs) Traces::InsererTrie(p, s);
    if (!professeurs.empty()) WinProfesseur::Unite().AllerA(professeurs.front());
  }
  template <class T>
  static T Champ(std::uint32_t professeur, T TI::*champ) {
    // A teacher without a details record reads as T{}, so an expected 0 or empty date covers both
    // a missing record and a field left at zero. Tests that care about the difference count the
    // records instead.
    if (!IP::AllerAuInfosProfesseurDeProfesseur(professeur)) return T{};
    return IP::Unite().Tampon()->*champ;
  }
  // A field of a teacher's details given through its setter.
  template <class T>
  static void Donner(std::uint32_t professeur, std::uint8_t code, T valeur) {
    // The details are reached through the current teacher, so he is moved to first. That move
    // outlasts the call, which is why the tests that go on to run a command call Selectionner
    // after Donner.
    WinProfesseur::Unite().AllerA(professeur);
    // An ASSERT returns from this function alone: the calling test goes on, with the failure
    // recorded.
    ASSERT_TRUE(IP::AccederInfosProfesseurCourant());
    ASSERT_TRUE(IP::Unite().Modifier(code, valeur));
  }
};

// Each nomenclature command, its field and its table.
struct Nomenclature {
  const char* Nom;
  bool (*Modifier)();
  // Pointers to members and functions let one test body run over the five tables: this one reads
  // the result through Champ, while Code below names the same field for the setter used by Donner.
  std::uint32_t TI::*Champ;
  NomenclatureProf::TUnite& (*Unite)();
  // The text expected in the first row of the pop-up; it differs in gender from table to table,
  // hence a column of its own.
  const char* Aucun;
  std::uint8_t Code;
};
// The order counts: the test of the sheets' buttons takes these entries by index, 0 to 4, to pair
// them with a button and a combo. Insert a row in the middle and those pairs shift.
const Nomenclature Nomenclatures[] = {
    {"grade", &VS::ModifierCodeGrade, &TI::Grade, &WinGrade::Unite, "(aucun)", IP::ChampGrade},
    {"affectation", &VS::ModifierModaliteAffectation, &TI::ModaliteAffectation,
     &WinModaliteAffectation::Unite, "(aucune)", IP::ChampModaliteAffectation},
    {"service", &VS::ModifierModaliteService, &TI::ModaliteService, &WinModaliteService::Unite,
     "(aucune)", IP::ChampModaliteService},
    {"fonction", &VS::ModifierFonction, &TI::FonctionProf, &WinFonctionProf::Unite, "(aucune)",
     IP::ChampFonctionProf},
    {"nature", &VS::ModifierNatureSupport, &TI::NatureSupport, &WinNatureSupport::Unite,
     "(aucune)", IP::ChampNatureSupport},
};

// Gives the record number found at a rank, counted from 1, of the table's label index. Expected
// values are worked out this way because the pop-up lists labels in that order, and a record
// number need not equal its rank.
std::uint32_t AuRang(NomenclatureProf::TUnite& u, std::uint32_t rang) {
  return Xi::NumeroAuRang(u.Handle(), rang, NomenclatureProf::IndexLibelle);
}

// Runs the nine cases on the five tables, 45 passes with a fresh fixture in each. Together they
// fix when the question comes: for one teacher it depends on his having a value, whatever the
// preference; for several it depends on the preference.
TEST(FicheServiceProfesseur, EachNomenclatureIsChosenClearedAndConfirmedAsTheCasesSay) {
  struct Cas {
    const char* quoi;
    int professeurs;       // selected: 1 or 3
    bool valeurAvant;      // the first already has a value
    bool confirmations;    // the preference
    std::uint32_t rang;    // the row chosen, 1 the none row, 0 cancelled
    std::vector<std::int32_t> reponses;  // the questions asked and answered
    // Whether the chosen row is expected to be written. It is separate from the command's return
    // value, which is also true after a No.
    bool change;
  };
  const Cas cas[] = {
      {"one, empty: no question", 1, false, true, 3, {}, true},
      {"one with a value: asked, Yes", 1, true, true, 3, {mrYes}, true},
      {"one with a value: asked, No", 1, true, true, 3, {mrNo}, false},
      {"one with a value, preference off: asked all the same", 1, true, false, 3, {mrYes}, true},
      {"several: asked, Yes", 3, false, true, 2, {mrYes}, true},
      {"several: asked, No", 3, true, true, 2, {mrNo}, false},
      {"several, preference off: no question", 3, true, false, 2, {}, true},
      {"the none row clears", 3, true, false, 1, {}, true},
      {"cancelled", 3, true, true, 0, {}, false},
  };
  for (const Nomenclature& n : Nomenclatures) {
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::string(n.Nom) + ": " + c.quoi);
      FichesService t;
      // The cases answer up to row 3, which is the second label after the none row, so two labels
      // are needed.
      ASSERT_GE(n.Unite().Nombre(), 2u);
      // The value held beforehand is the first label. The cases with one teacher choose row 3, the
      // second label, so a written choice and a kept value can be told apart.
      const std::uint32_t avant = AuRang(n.Unite(), 1);
      std::vector<std::uint32_t> profs{t.Dupont, t.Martin, t.Bernard};
      // Cuts the list from its end: with 1 only Dupont remains, with 3 nothing is dropped.
      profs.resize(static_cast<std::size_t>(c.professeurs));
      if (c.valeurAvant)
        for (std::uint32_t p : profs) FichesService::Donner(p, n.Code, avant);
      t.Selectionner(profs);
      t.Rang = c.rang;
      t.Confirmations = c.confirmations;
      // Built after the values are given, so the messages counted below are those of the command.
      ReponsesScriptees reponses;
      for (std::int32_t r : c.reponses) reponses.Repondre(r);
      // True as soon as a row was chosen, even when the question is then answered No and nothing
      // is written; only a cancelled pop-up gives false. The date commands differ, returning false
      // after a No.
      EXPECT_EQ(n.Modifier(), c.rang != 0);
      EXPECT_EQ(reponses.MessagesAffiches().size(), c.reponses.size());
      // An ASSERT, since the lines below index the first entry. It also holds for the cancelled
      // case: the pop-up was opened, once, before any answer.
      ASSERT_EQ(t.Choix.size(), 1u);
      // The none row first, then the labels in their order.
      EXPECT_EQ(t.Choix[0].NombreLignes, n.Unite().Nombre() + 1);
      EXPECT_EQ(t.Choix[0].Texte(0, 0), n.Aucun);
      EXPECT_EQ(t.Choix[0].Texte(1, 0),
                n.Unite().Valeur(AuRang(n.Unite(), 1), &TNomenclatureProf::Libelle));
      // Row 3 gives the label of rank 2, row 1 gives 0, the cleared value. Row 0 gives 0 as well,
      // but the cancelled case has change false, so the next line takes the value before instead.
      const std::uint32_t voulu = c.rang <= 1 ? 0 : AuRang(n.Unite(), c.rang - 1);
      const std::uint32_t attendu = c.change ? voulu : (c.valeurAvant ? avant : 0);
      for (std::uint32_t p : profs) EXPECT_EQ(FichesService::Champ(p, n.Champ), attendu);
    }
  }
}

// Each date command: where its pop-up starts, the teachers' records it
// writes (the echelon's on the teacher), the date remembered.
struct Date {
  const char* Nom;
  bool (*Modifier)();
  // The title expected over the pop-up, compared with the one the command passed to SaisirDate.
  const char* Titre;
  // Reading and writing go through functions because the four dates do not sit in the same record:
  // three are fields of the details, the echelon's is a field of the teacher.
  TDateTime (*Lire)(std::uint32_t professeur);
  void (*Donner)(std::uint32_t professeur, TDateTime date);
};
TDateTime LireEchelon(std::uint32_t p) {
  return WinProfesseur::Unite().Valeur(p, &TProfesseur::DateEntreeEchelon);
}
void DonnerEchelon(std::uint32_t p, TDateTime d) {
  // The setter below takes no teacher: it writes to the current one.
  WinProfesseur::Unite().AllerA(p);
  ASSERT_TRUE(WinProfesseur::ModifierDateEntreeEchelonProfesseurCourant(d));
}
// The lambdas capture nothing, so they convert to the plain function pointers of the struct. The
// echelon's two functions have names because they go through WinProfesseur; the save test uses
// LireEchelon again.
const Date Dates[] = {
    {"grade", &VS::ModifierDateGrade, "Date d'entrée dans le grade",
     [](std::uint32_t p) { return FichesService::Champ(p, &TI::DateGrade); },
     [](std::uint32_t p, TDateTime d) { FichesService::Donner(p, IP::ChampDateGrade, d); }},
    {"échelon", &VS::ModifierDateEchelon, "Date d'entrée dans l'échelon", &LireEchelon,
     &DonnerEchelon},
    {"affectation", &VS::ModifierDateAffectation, "Date d'affectation",
     [](std::uint32_t p) { return FichesService::Champ(p, &TI::DateAffectation); },
     [](std::uint32_t p, TDateTime d) { FichesService::Donner(p, IP::ChampDateAffectation, d); }},
    {"inspection", &VS::ModifierDateInspection, "Date de la dernière inspection",
     [](std::uint32_t p) { return FichesService::Champ(p, &TI::DateInspection); },
     [](std::uint32_t p, TDateTime d) { FichesService::Donner(p, IP::ChampDateInspection, d); }},
};

// The dates used are all different, so the one proposed tells where it came from: 45900 is the
// clock, 44000 Martin's own date, 44100 the date just entered.
TEST(FicheServiceProfesseur, DatesStartFromTheTeachersDateTodayOrTheDateJustEntered) {
  const TDateTime aujourdHui = 45900;
  // The clock is fixed so that today is a known number. The call returns the former clock, which
  // is put back after the loop.
  const THorloge horloge = DefinirHorloge([aujourdHui] { return aujourdHui; });
  for (const Date& d : Dates) {
    SCOPED_TRACE(d.Nom);
    {
      // No date yet: today; then his own date.
      FichesService t;
      t.Selectionner({t.Dupont});
      ReponsesScriptees reponses;
      EXPECT_TRUE(d.Modifier());
      EXPECT_EQ(d.Lire(t.Dupont), t.DateSaisie);
      // The date written is also remembered, whoever it was written for; the column entry further
      // down starts from it.
      EXPECT_EQ(VS::DateMemorisee, t.DateSaisie);
      // Given before Martin is selected, as Donner moves the current teacher too.
      d.Donner(t.Martin, 44000);
      t.Selectionner({t.Martin});
      t.DateSaisie = 44100;
      EXPECT_TRUE(d.Modifier());
      ASSERT_EQ(t.DatesProposees.size(), 2u);
      EXPECT_EQ(t.DatesProposees[0], aujourdHui);
      // Martin already holds 44000, so his own date is proposed and not the 46000 remembered from
      // Dupont.
      EXPECT_EQ(t.DatesProposees[1], 44000);
      EXPECT_EQ(t.TitresDates[0], d.Titre);
      EXPECT_EQ(d.Lire(t.Martin), 44100);
      // Replacing Martin's date raised no question, although he had one: for a single teacher the
      // dates go without confirmation, unlike the nomenclatures.
      EXPECT_TRUE(reponses.MessagesAffiches().empty());
      // Carried down the column: from the date just entered, whatever the
      // teacher holds.
      VS::SaisieVSEnContinu = true;
      // Dupont holds 46000 from the first command, yet 44100 is proposed, the date last entered
      // for Martin.
      t.Selectionner({t.Dupont});
      EXPECT_TRUE(d.Modifier());
      EXPECT_EQ(t.DatesProposees[2], 44100);
    }
    {
      // Several: asked under the preference; No or a cancelled pop-up
      // changes nothing.
      FichesService t;
      t.Selectionner({t.Dupont, t.Martin});
      ReponsesScriptees reponses;
      // A single answer is scripted for the three commands of this block, since only the first is
      // expected to ask.
      reponses.Repondre(mrNo);
      EXPECT_FALSE(d.Modifier());
      EXPECT_EQ(d.Lire(t.Dupont), 0);
      // The preference is still on, and the message count stays at 1 after this command: the
      // question comes after the date pop-up, and a cancelled pop-up never reaches it.
      t.DateValidee = false;
      EXPECT_FALSE(d.Modifier());
      EXPECT_EQ(reponses.MessagesAffiches().size(), 1u);
      t.DateValidee = true;
      t.Confirmations = false;
      EXPECT_TRUE(d.Modifier());
      EXPECT_EQ(d.Lire(t.Dupont), t.DateSaisie);
      EXPECT_EQ(d.Lire(t.Martin), t.DateSaisie);
    }
  }
  // Restores the clock saved above, so that later tests do not run on the fixed day.
  DefinirHorloge(horloge);
}

// Tries both limits and the values just outside them. Dupont starts at 4 and Martin without an
// echelon, so a refusal must leave two different values: with 12 typed, they stay at 4 and 0 and
// one message is shown.
TEST(FicheServiceProfesseur, TheEchelonCommandTakesOneToElevenOnly) {
  struct Cas {
    std::int32_t saisi;
    bool change;
  };
  for (const Cas& c : {Cas{0, false}, Cas{1, true}, Cas{11, true}, Cas{12, false}, Cas{-3, false}}) {
    SCOPED_TRACE(c.saisi);
    FichesService t;
    FichesService::Donner(t.Dupont, IP::ChampEchelonGrade, std::int32_t{4});
    t.Selectionner({t.Dupont, t.Martin});
    t.EchelonSaisi = c.saisi;
    // With the preference off no confirmation is asked of the two teachers, so a message counted
    // below can only be the refusal.
    t.Confirmations = false;
    ReponsesScriptees reponses;
    // The refusal is a message to be acknowledged, so it needs an answer in the script as the
    // questions do.
    if (!c.change) reponses.Repondre(mrOk);
    VS::ModifierEchelonGrade();
    EXPECT_EQ(t.EchelonPropose, 4);  // from the first teacher's echelon
    EXPECT_EQ(FichesService::Champ(t.Dupont, &TI::EchelonGrade), c.change ? c.saisi : 4);
    EXPECT_EQ(FichesService::Champ(t.Martin, &TI::EchelonGrade), c.change ? c.saisi : 0);
    const auto messages = reponses.MessagesAffiches();
    // Checked with an ASSERT because the first message is read just after.
    ASSERT_EQ(messages.size(), c.change ? 0u : 1u);
    if (!c.change) {
      EXPECT_EQ(messages[0].Genre, gmInformation);
      EXPECT_EQ(messages[0].Texte, "L'échelon doit être compris entre 1 et 11.");
    }
  }
}

// Covers the cell of the list, where the echelon arrives as text for one given teacher. The
// outcome has three parts: the value kept, whether the entry carries on, and whether a message is
// shown.
TEST(FicheServiceProfesseur, TheEchelonTypedInTheListClearsSetsOrIsRefused) {
  struct Cas {
    const char* texte;
    // 0 means that no value is given to Martin beforehand; he then has no details record when the
    // text is applied.
    std::int32_t avant;
    bool exterieure;
    std::int32_t apres;
    // Carrying on takes three things at once: a cell empty beforehand, a valid value, and an entry
    // not ended from outside. Lose one and it is false, as the first three rows and the last show.
    bool continuer;
    bool message;
  };
  const Cas cas[] = {
      {"7", 0, false, 7, true, false},   // an empty cell carries on
      {"7", 0, true, 7, false, false},   // ended from outside: stops
      {"7", 3, false, 7, false, false},  // a filled cell does not carry on
      {"", 3, false, 0, false, false},   // empty clears
      {"12", 3, false, 3, false, true},  // refused
      {"0", 0, false, 0, false, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    FichesService t;
    if (c.avant) FichesService::Donner(t.Martin, IP::ChampEchelonGrade, c.avant);
    // The editor opens on the value held, or on "1" for a teacher without an echelon, which is the
    // lowest value accepted.
    EXPECT_EQ(VS::TexteEchelonInitial(t.Martin), c.avant ? std::to_string(c.avant) : "1");
    ReponsesScriptees reponses;
    if (c.message) reponses.Repondre(mrOk);
    // Starts as the opposite of what is expected, so the check passes only if the command really
    // sets it.
    bool continuer = !c.continuer;
    VS::AppliquerEchelonSaisi(t.Martin, c.texte, c.exterieure, continuer);
    EXPECT_EQ(continuer, c.continuer);
    EXPECT_EQ(FichesService::Champ(t.Martin, &TI::EchelonGrade), c.apres);
    EXPECT_EQ(reponses.MessagesAffiches().size(), c.message ? 1u : 0u);
    // Only that teacher.
    EXPECT_EQ(FichesService::Champ(t.Dupont, &TI::EchelonGrade), 0);
  }
}

// The support is a fixed list of three rows without a none row, so row n writes n - 1: row 2 gives
// 1, row 3 gives 2.
TEST(FicheServiceProfesseur, SupportIsAskedForSeveralTeachersOnly) {
  FichesService t;
  t.Selectionner({t.Bernard});
  t.Rang = 2;
  {
    // Kept in its own block so that its script is gone before the second one is made and the two
    // message counts stay apart.
    ReponsesScriptees reponses;
    EXPECT_TRUE(VS::ModifierSupport());
    EXPECT_TRUE(reponses.MessagesAffiches().empty());
  }
  EXPECT_EQ(FichesService::Champ(t.Bernard, &TI::Support), 1);
  ASSERT_EQ(t.Choix.size(), 1u);
  EXPECT_EQ(t.Choix[0].NombreLignes, 3u);
  EXPECT_EQ(t.Choix[0].Texte(2, 0), "Gelé");
  t.Selectionner({t.Bernard, t.Dupont});
  t.Rang = 3;
  ReponsesScriptees reponses;
  // Bernard already has a support and Dupont has none set; one question covers both.
  reponses.Repondre(mrYes);
  EXPECT_TRUE(VS::ModifierSupport());
  EXPECT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(FichesService::Champ(t.Bernard, &TI::Support), 2);
  EXPECT_EQ(FichesService::Champ(t.Dupont, &TI::Support), 2);
  EXPECT_EQ(VS::TexteSupport(0), "Principal");
  EXPECT_EQ(VS::TexteSupport(1), "Secondaire");
  // A number past the three rows still gets a text, that of the last one.
  EXPECT_EQ(VS::TexteSupport(7), "Gelé");
}

// Showing the fields reads: a teacher without details stays without; only
// an edit makes them.
TEST(FicheServiceProfesseur, ShowingTheFieldsWritesNothingAndAnEditMakesTheDetails) {
  FichesService t;
  // The details records are counted before anything is shown, since a record made by mere display
  // would not be visible in the texts.
  const std::uint32_t avant = IP::Unite().Nombre();
  CompteurModifications modifications;
  AP::TSourceProfesseurs lignes(AP::ColProfCodeGrade, AP::OptionTous);
  lignes.Actualiser();
  ASSERT_GE(lignes.Nombre(), 3u);
  for (std::uint32_t r = 1; r <= lignes.Nombre(); ++r)
    for (std::uint8_t c = AP::ColProfCodeGrade; c <= AP::ColProfNatureSupport; ++c)
      EXPECT_TRUE(lignes.Ligne(r)->Textes[c].empty());
  // The result is dropped on purpose: asking whether a cell is empty is run for its possible side
  // effects, which the two counts below would reveal.
  for (std::uint8_t c = AP::ColProfCodeGrade; c <= AP::ColProfSupport; ++c)
    VS::ChampVide(c, t.Dupont);
  EXPECT_EQ(IP::Unite().Nombre(), avant);
  EXPECT_EQ(modifications.Nombre, 0);
  // The edit of a grade makes Dupont's details, and they show.
  t.Selectionner({t.Dupont});
  // Row 2 is the first label, the one of rank 1 compared with the cell's text at the end. Dupont's
  // cell is empty, so no question is asked and no answer scripted.
  t.Rang = 2;
  bool continuer = false;
  EXPECT_TRUE(VS::EditerColonne(AP::ColProfCodeGrade, t.Dupont, continuer));
  // One more record, not one per teacher: the edit makes details for the teacher edited and leaves
  // the others without.
  EXPECT_EQ(IP::Unite().Nombre(), avant + 1);
  // The rows were read before the edit, so they are read again for the new label to appear.
  lignes.Actualiser();
  const std::uint32_t rang = lignes.RangDe(t.Dupont);
  ASSERT_NE(rang, 0u);
  EXPECT_EQ(lignes.Ligne(rang)->Textes[AP::ColProfCodeGrade],
            WinGrade::Unite().Valeur(AuRang(WinGrade::Unite(), 1), &TNomenclatureProf::Libelle));
}

// EditerColonne reports through three channels: it returns whether the column is one it edits, it
// sets continuer, and it raises TriARefaire when the list is sorted on that column.
TEST(FicheServiceProfesseur, AnEntryCarriesOnFromAnEmptyCellOnlyAndMarksTheSort) {
  struct Cas {
    std::uint8_t colonne;
    bool vide;
    std::uint32_t rang;  // 0: cancelled
    bool continuer;
  };
  const Cas cas[] = {
      {AP::ColProfCodeGrade, true, 2, true},
      {AP::ColProfCodeGrade, false, 2, false},
      {AP::ColProfCodeGrade, true, 0, false},
      {AP::ColProfFonction, true, 1, true},  // the none row validated
      {AP::ColProfSupport, true, 2, false},  // the support never carries on
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.colonne));
    FichesService t;
    // Only the grade has a case with a filled cell. It gets the second label, while row 2 of the
    // pop-up brings the first, so the edit is a real replacement.
    if (!c.vide) FichesService::Donner(t.Dupont, IP::ChampGrade, AuRang(WinGrade::Unite(), 2));
    t.Selectionner({t.Dupont});
    t.Rang = c.rang;
    // The edited column is made the sort column and the mark lowered first, so the mark found
    // afterwards comes from this edit.
    WinTri::Etat().Reglages.Professeurs[0] = c.colonne;
    VS::TriARefaire = false;
    ReponsesScriptees reponses;
    // A default answer, because only the filled cell raises a question; the number of questions is
    // not what this test looks at.
    reponses.ReponseParDefaut(mrYes);
    bool continuer = !c.continuer;
    EXPECT_TRUE(VS::EditerColonne(c.colonne, t.Dupont, continuer));
    EXPECT_EQ(continuer, c.continuer);
    // Expected in the five cases, the cancelled one included: the mark follows the edit of the
    // sorted column, not a change of value.
    EXPECT_TRUE(VS::TriARefaire);
  }
  FichesService t;
  bool continuer = true;
  // The name is not one of the columns edited here: the call returns false and still sets
  // continuer to false, so a caller may read it in both outcomes.
  EXPECT_FALSE(VS::EditerColonne(AP::ColProfNom, t.Dupont, continuer));
  EXPECT_FALSE(continuer);
}

TEST(FicheServiceProfesseur, InConsultationNothingIsChangedNorAsked) {
  FichesService t;
  t.Selectionner({t.Dupont});
  // Set after the fixture is built, since its constructor creates functions in the base. The
  // destructor brings the modification mode back.
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  CompteurModifications modifications;
  // Left without answers: no command should get as far as a question.
  ReponsesScriptees reponses;
  for (const Nomenclature& n : Nomenclatures) EXPECT_FALSE(n.Modifier());
  for (const Date& d : Dates) EXPECT_FALSE(d.Modifier());
  VS::ModifierEchelonGrade();
  EXPECT_FALSE(VS::ModifierSupport());
  bool continuer = true;
  EXPECT_FALSE(VS::AppliquerEchelonSaisi(t.Dupont, "4", false, continuer));
  EXPECT_TRUE(t.Choix.empty());
  EXPECT_TRUE(t.DatesProposees.empty());
  // Still the starting value, so the echelon's pop-up was not opened. With the two empty lists
  // above, this shows that the commands stop before their pop-ups and not at the moment of
  // writing.
  EXPECT_EQ(t.EchelonPropose, -1);
  // A fresh fixture has no details, and a refused command must not leave an empty record behind
  // either.
  EXPECT_EQ(IP::Unite().Nombre(), 0u);
  EXPECT_EQ(modifications.Nombre, 0);
}

// The shared title of the grade and assignment columns spans the columns
// of its group shown beside it, each where it is looked for.
TEST(FicheServiceProfesseur, TheSharedTitleSpansTheNeighboursOfItsGroup) {
  using B = VS::TBornes;
  struct Cas {
    const char* quoi;
    std::vector<std::uint8_t> ordre;  // the columns shown, from position 1
    std::uint8_t colonne;
    B attendu;
  };
  // Short names for the columns, so the orders in the table read like the list's header. G, DG, E
  // and DE form the grade's group, MA and DA the assignment's; N belongs to neither and serves as
  // a stranger between them.
  constexpr auto G = AP::ColProfCodeGrade, DG = AP::ColProfDateGrade,
                 E = AP::ColProfEchelonGrade, DE = AP::ColProfDateEchelon,
                 MA = AP::ColProfModAffectatuin, DA = AP::ColProfDateAffectation,
                 N = AP::ColProfNom;
  // Every column 40 pixels wide; the cell of the column drawn is 100..139.
  const Cas cas[] = {
      {"grade, three after it", {N, G, DG, E, DE}, G, {100, 139 + 38 * 3}},
      {"grade, date of grade elsewhere", {N, G, N, E, DE}, G, {100, 139 + 38 * 2}},
      {"date of grade, both sides", {G, DG, E, DE}, DG, {100 - 41, 139 + 39 * 2}},
      {"echelon", {G, DG, E, DE}, E, {100 - 41 * 2, 139 + 39}},
      {"date of echelon, three before", {G, DG, E, DE}, DE, {100 - 41 * 3, 138}},
      {"date of echelon alone", {N, DE}, DE, {100, 138}},
      {"assignment and its date", {MA, DA}, MA, {100, 179}},
      {"date of assignment", {MA, DA}, DA, {59, 139}},
      {"date of assignment, modality away", {N, DA}, DA, {100, 139}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    // Positions count from 1, so 0 would mean that the column is not shown. N may appear twice in
    // an order, which does no harm as it is never the column drawn.
    int position = 0;
    for (std::size_t i = 0; i < c.ordre.size(); ++i)
      if (c.ordre[i] == c.colonne) position = static_cast<int>(i) + 1;
    // Answers 0 outside the columns shown, so looking for a neighbour beyond either end finds none
    // and needs no test of its own. Dates of echelon alone at position 2, for instance, look back
    // as far as position -1.
    const auto colonneA = [&c](int x) -> std::uint8_t {
      return x >= 1 && x <= static_cast<int>(c.ordre.size()) ? c.ordre[static_cast<std::size_t>(x - 1)]
                                                           : 0;
    };
    const auto largeurA = [](int) { return 40; };
    // A neighbour counts only at its usual distance from the column drawn, and a gap does not stop
    // the search. With N, G, N, E, DE the grade misses its date at +1 but finds E at +2 and DE at
    // +3: 139 + 38 * 2 = 215. Going left the bound may fall below 0, as for the date of echelon
    // after three columns: 100 - 41 * 3 = -23.
    EXPECT_EQ(VS::BornesTitreCommun(c.colonne, {100, 139}, position, colonneA, largeurA), c.attendu);
  }
  EXPECT_STREQ(VS::CleTitreCommun(E), "WinAffVSProfesseurGrade");
  EXPECT_STREQ(VS::CleTitreCommun(DA), "WinAffVSProfesseurAffectation");
  // A column outside both groups has no shared title, which is told by a null key.
  EXPECT_EQ(VS::CleTitreCommun(AP::ColProfModService), nullptr);
  EXPECT_TRUE(VS::TitreSurDeuxLignes(AP::ColProfDateInspection));
}

TEST(FicheServiceProfesseur, ChangesAreKeptThroughASaveAndReopen) {
  // Declared before the fixture, so it is destroyed after it and the folder outlasts the base that
  // was loaded from it.
  DossierTemporaire dossier;
  const std::string fichier = dossier.fichier("FichesService.ZEM");
  FichesService t;
  t.Selectionner({t.Dupont, t.Martin});
  t.Confirmations = false;
  t.Rang = 3;
  ASSERT_TRUE(VS::ModifierCodeGrade());
  // The label is kept rather than the record number, as nothing here promises that a grade has the
  // same number once the file is read again.
  const std::string grade =
      WinGrade::Unite().Valeur(AuRang(WinGrade::Unite(), 2), &TNomenclatureProf::Libelle);
  t.DateSaisie = 45123;
  // This date is stored in the teacher's record while the grade and the echelon are in his
  // details, so both kinds of record go through the file.
  ASSERT_TRUE(VS::ModifierDateEchelon());
  t.EchelonSaisi = 9;
  VS::ModifierEchelonGrade();
  // The teachers are found again by their identifiers, taken before the base is released; t.Dupont
  // and t.Martin are numbers of the base in memory and are not used after the load.
  const std::uint32_t idents[] = {WinProfesseur::IdentProfesseur(t.Dupont),
                                  WinProfesseur::IdentProfesseur(t.Martin)};
  const Version::TFournisseurVersion ancienne = Version::Services.FournisseurVersion;
  // A fixed version is supplied for both the save and the load, so the file does not depend on the
  // version of the test program.
  Version::Services.FournisseurVersion = [](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); };
  ASSERT_TRUE(generateur::EnregistrerBase(fichier));
  // The base is emptied before the load, so the values checked below come from the file.
  generateur::LibererBase(0);
  // The result is set aside and asserted two lines down, so that the former version provider is
  // back even if the load fails.
  const bool lue = generateur::ChargerBase(fichier, 0);
  Version::Services.FournisseurVersion = ancienne;
  ASSERT_TRUE(lue);
  for (const std::uint32_t ident : idents) {
    const std::uint32_t p = WinProfesseur::NumeroProfesseurDIdent(ident);
    // 0 means not found; stopping here avoids reading the fields of a teacher who does not exist.
    ASSERT_NE(p, 0u);
    const std::uint32_t g = FichesService::Champ(p, &TI::Grade);
    ASSERT_NE(g, 0u);
    EXPECT_EQ(WinGrade::Unite().Valeur(g, &TNomenclatureProf::Libelle), grade);
    EXPECT_EQ(FichesService::Champ(p, &TI::EchelonGrade), 9);
    EXPECT_EQ(LireEchelon(p), 45123);
  }
}

// The "..." buttons of the teacher's sheets choose a grade, a modality, a
// function or a support nature for every teacher selected in the list
// beside the sheet, through the same commands and confirmations as the
// menus; the sheet then shows the new value. In consultation they are off.
TEST(FicheServiceProfesseur, TheSheetsButtonsChangeEverySelectedTeacherWithTheConfirmation) {
  using TBouton = TXeFlatBoutonImage* (*)(TFicheAffichageInfosProfesseurIdent&,
                                          TFicheAffichageInfosProfesseurEnseignement&);
  using TCombo = TXebsSkinComboBox* (*)(TFicheAffichageInfosProfesseurIdent&,
                                        TFicheAffichageInfosProfesseurEnseignement&);
  // Both getters receive the two sheets and use one of them, so a single table covers buttons on
  // either sheet: the first three entries are on the identity sheet, the last two on the teaching
  // sheet.
  const struct {
    const Nomenclature& N;
    TBouton Bouton;
    TCombo Combo;
  } cas[] = {
      {Nomenclatures[0], [](auto& i, auto&) { return i.BtnGrade; },
       [](auto& i, auto&) { return i.CBGrades; }},
      {Nomenclatures[1], [](auto& i, auto&) { return i.BtnModaliteAffectation; },
       [](auto& i, auto&) { return i.CBModaliteAffectation; }},
      {Nomenclatures[2], [](auto& i, auto&) { return i.BtnModaliteService; },
       [](auto& i, auto&) { return i.CBModaliteService; }},
      {Nomenclatures[3], [](auto&, auto& e) { return e.BtnFonction; },
       [](auto&, auto& e) { return e.CBFonction; }},
      {Nomenclatures[4], [](auto&, auto& e) { return e.BtnNatureSupport; },
       [](auto&, auto& e) { return e.CBNatureSupport; }},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.N.Nom);
    // A new fixture for each answer, so the No pass starts again from teachers without values and
    // 0 is what must remain.
    for (const std::int32_t reponse : {mrYes, mrNo}) {
      FichesService t;
      t.Selectionner({t.Dupont, t.Martin});
      TFicheAffichageInfosProfesseurIdent ident;
      TFicheAffichageInfosProfesseurEnseignement enseignement;
      // The sheets are filled for Dupont alone while the selection also holds Martin: the command
      // must follow the selection and not the sheet.
      ident.Remplir(t.Dupont);
      enseignement.RemplirInfosEnseignementProfesseur(t.Dupont);
      // Row 3 is the second label because of the none row, hence rank 2 on the next line.
      t.Rang = 3;
      const std::uint32_t voulu = AuRang(k.N.Unite(), 2);
      ReponsesScriptees reponses;
      reponses.Repondre(reponse);
      // The click runs the whole command before it returns, with the scripted pop-up and question
      // in place of windows, so the results can be read at once.
      k.Bouton(ident, enseignement)->click();
      // One question about the two teachers; the pop-up as the menus show it.
      EXPECT_EQ(reponses.MessagesAffiches().size(), 1u);
      ASSERT_EQ(t.Choix.size(), 1u);
      EXPECT_EQ(t.Choix[0].NombreLignes, k.N.Unite().Nombre() + 1);
      const std::uint32_t attendu = reponse == mrYes ? voulu : 0;
      for (const std::uint32_t p : {t.Dupont, t.Martin})
        EXPECT_EQ(FichesService::Champ(p, k.N.Champ), attendu);
      const TXebsSkinComboBox& c = *k.Combo(ident, enseignement);
      // The combo is looked at after a Yes only. Its items carry record numbers, so the comparison
      // is with the number chosen and not with a row or a label.
      if (reponse == mrYes) {
        ASSERT_GE(c.ItemIndex(), 0);
        EXPECT_EQ(c.Valeur(c.ItemIndex()), static_cast<std::intptr_t>(voulu));
      }
    }
  }
  FichesService t;
  // Set before the sheets are built, so that they are created in this mode. The buttons are then
  // checked without filling the sheets.
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  TFicheAffichageInfosProfesseurIdent ident;
  TFicheAffichageInfosProfesseurEnseignement enseignement;
  // isEnabledTo(nullptr) looks at the button and its parents, so a button switched off through the
  // panel that holds it counts as well.
  for (const auto& k : cas) EXPECT_FALSE(k.Bouton(ident, enseignement)->isEnabledTo(nullptr)) << k.N.Nom;
}

// The sheets' choosers of the teacher shown: his discipline (on both
// sheets), his status and the establishment of his complement of service,
// each in the selection pop-up whose "Nouveau" opens the list of its records
// (the disciplines' settings page, the statuses' and the establishments'
// reference lists). The row chosen is written and shown in the combo; the
// first row of the establishments, "Aucun", leaves none and no duration;
// a closed pop-up changes nothing.
TEST(FicheServiceProfesseur, TheSheetsChoosersWriteTheRowChosenForTheTeacherShown) {
  // One fixture serves all the cases, so what a case leaves behind must be reset at the start of
  // the next; that is the purpose of the first lines of the loop.
  FichesService t;
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("L0100"));
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("L0200"));
  // Created against the alphabetical order: "Collège Arago" comes second here but has rank 1 by
  // name, so a list in order of creation would be noticed.
  for (const char* nom : {"Lycée Voltaire", "Collège Arago"})
    ASSERT_TRUE(WinEtablissementVS::CreerEtablissementVS(nom));
  const auto etablissement = [](std::uint32_t rang) {
    return Xi::NumeroAuRang(WinEtablissementVS::Unite().Handle(), rang, WinEtablissementVS::IndexNom);
  };
  const auto statut = [](std::uint32_t rang) {
    return Xi::NumeroAuRang(WinStatut::Unite().Handle(), rang, WinStatut::IndexDefautLibelle);
  };
  using TBouton = TXeFlatBoutonImage* (*)(TFicheAffichageInfosProfesseurIdent&,
                                          TFicheAffichageInfosProfesseurEnseignement&);
  using TCombo = TXebsSkinComboBox* (*)(TFicheAffichageInfosProfesseurIdent&,
                                        TFicheAffichageInfosProfesseurEnseignement&);
  struct Cas {
    const char* quoi;
    TBouton bouton;
    TCombo combo;
    // The rows are not counted alike: the establishments begin with "Aucun", so row 3 is the name
    // of rank 2, whereas row 2 of the statuses is the status of rank 2.
    std::uint32_t rang;  // the row answered (0: closed)
    std::uint8_t objet;  // what "Nouveau" opens
    std::function<std::uint32_t(std::uint32_t professeur)> lire;
    // A function and not a value, so that the expected record is looked up after the click, in the
    // base as it then stands.
    std::function<std::uint32_t()> attendu;
    std::int32_t duree;  // the duration of the complement afterwards (-1: not looked at)
  };
  // Shared by the three establishment cases, which differ in the row answered: the second name,
  // "Aucun" and a closed pop-up.
  const auto vs = [](std::uint32_t p) { return WinProfesseur::Unite().Valeur(p, &TProfesseur::EtablissementVS); };
  const Cas cas[] = {
      {"discipline, teaching sheet", [](auto&, auto& e) { return e.BtnDiscipline; },
       [](auto&, auto& e) { return e.CBDiscipline; }, 3, 2,
       [](std::uint32_t p) { return WinProfesseur::Unite().Valeur(p, &TProfesseur::Discipline); },
       [] { return WinAffRessource::DisciplineDuChoix(3); }, -1},
      {"discipline, identity sheet", [](auto& i, auto&) { return i.BtnDiscipline; },
       [](auto& i, auto&) { return i.CBDiscipline; }, 2, 2,
       // The discipline of the teacher's details.
       [](std::uint32_t p) { return FichesService::Champ(p, &TI::Discipline); },
       [] { return WinAffRessource::DisciplineDuChoix(2); }, -1},
      {"status", [](auto&, auto& e) { return e.BtnStatut; }, [](auto&, auto& e) { return e.CBStatut; },
       2, 16, [](std::uint32_t p) { return WinProfesseur::Unite().Valeur(p, &TProfesseur::Statut); },
       [&statut] { return statut(2); }, -1},
      {"establishment, the second by name", [](auto&, auto& e) { return e.BtnEtablissementVS; },
       [](auto&, auto& e) { return e.ComboBoxEtablissementVS; }, 3, 17, vs,
       [&etablissement] { return etablissement(2); }, 90},
      {"establishment, Aucun", [](auto&, auto& e) { return e.BtnEtablissementVS; },
       [](auto&, auto& e) { return e.ComboBoxEtablissementVS; }, 1, 17, vs,
       [] { return 0u; }, 0},
      {"establishment, closed", [](auto&, auto& e) { return e.BtnEtablissementVS; },
       [](auto&, auto& e) { return e.ComboBoxEtablissementVS; }, 0, 17, vs,
       [&etablissement] { return etablissement(1); }, 90},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    // Dupont starts in the first establishment with 1 h 30 there.
    ASSERT_TRUE(WinAffInfosProfesseurEnseignement::ModifierEtablissementVS(t.Dupont, etablissement(1)));
    // 90 minutes beforehand make the outcomes distinct: another establishment keeps them, "Aucun"
    // brings them to 0, and a closed pop-up leaves both the place and the duration.
    ASSERT_TRUE(WinAffInfosProfesseurEnseignement::ModifierDureeComplementaire(t.Dupont, 90));
    t.Selectionner({t.Dupont});
    // The fixture is shared, so the pop-ups of the previous case are dropped before counting this
    // one's.
    t.Choix.clear();
    TFicheAffichageInfosProfesseurIdent ident;
    TFicheAffichageInfosProfesseurEnseignement enseignement;
    ident.Remplir(t.Dupont);
    enseignement.RemplirInfosEnseignementProfesseur(t.Dupont);
    t.Rang = k.rang;
    k.bouton(ident, enseignement)->click();
    ASSERT_EQ(t.Choix.size(), 1u);
    EXPECT_EQ(t.Choix[0].ObjetNouveau, k.objet);
    ASSERT_TRUE(t.Choix[0].Recompter);
    // Nothing was created through "Nouveau", so counting the rows again must give the number
    // announced when the pop-up was opened.
    EXPECT_EQ(WinAffRessource::NombreDeLignes(t.Choix[0]), t.Choix[0].NombreLignes);
    const std::uint32_t attendu = k.attendu();
    EXPECT_EQ(k.lire(t.Dupont), attendu);
    if (k.duree >= 0) {
      EXPECT_EQ(WinProfesseur::Unite().Valeur(t.Dupont, &TProfesseur::DureeComplementaireService), k.duree);
    }
    const TXebsSkinComboBox& c = *k.combo(ident, enseignement);
    ASSERT_GE(c.ItemIndex(), 0);
    // When the record expected is the default discipline, the combo need only have a row selected;
    // its value is not compared.
    if (attendu != WinDiscipline::NumeroDisciplineParDefaut()) {
      EXPECT_EQ(c.Valeur(c.ItemIndex()), static_cast<std::intptr_t>(attendu));
    }
  }
  // The establishments' rows: "Aucun", then by name.
  t.Rang = 0;
  t.Choix.clear();
  TFicheAffichageInfosProfesseurEnseignement enseignement;
  enseignement.RemplirInfosEnseignementProfesseur(t.Dupont);
  enseignement.BtnEtablissementVS->click();
  ASSERT_EQ(t.Choix.size(), 1u);
  // A reference into the vector, good as long as no other pop-up is recorded, and no click
  // follows.
  const WinAffRessource::TChoixParametre& c = t.Choix[0];
  ASSERT_EQ(c.NombreLignes, 3u);
  EXPECT_EQ(c.Texte(0, 0), "Aucun");
  EXPECT_EQ(c.Texte(1, 0), "Collège Arago");
  EXPECT_EQ(c.Texte(2, 0), "Lycée Voltaire");
}

// A window opened from the pop-up (the settings, through "Nouveau") may
// make the display build its sheets again while the choice is open: the
// choice is still written for the teacher it was asked for, and the sheet
// that is gone is left alone.
TEST(FicheServiceProfesseur, ASheetBuiltAgainWhileItsChooserIsOpenIsLeftAlone) {
  // The base is shared by the three cases, which write three different fields of Dupont, so the
  // value read before one is not the result of another.
  FichesService t;
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("L0100"));
  ASSERT_TRUE(WinEtablissementVS::CreerEtablissementVS("Lycée Voltaire"));
  t.Selectionner({t.Dupont});
  struct Cas {
    const char* quoi;
    bool identite;  // the button of the identity sheet, else of the teaching sheet
    TXeFlatBoutonImage* (*bouton)(TFicheAffichageInfosProfesseurIdent&,
                                  TFicheAffichageInfosProfesseurEnseignement&);
    std::function<std::uint32_t()> lu;
    // The combo of the teaching sheet built again that shows the value
    // (none: the identity sheet).
    TXebsSkinComboBox* (*combo)(TFicheAffichageInfosProfesseurEnseignement&);
  };
  const Cas cas[] = {
      {"discipline, teaching sheet", false, [](auto&, auto& e) { return e.BtnDiscipline; },
       [&t] { return WinProfesseur::Unite().Valeur(t.Dupont, &TProfesseur::Discipline); },
       [](TFicheAffichageInfosProfesseurEnseignement& e) { return e.CBDiscipline; }},
      {"establishment", false, [](auto&, auto& e) { return e.BtnEtablissementVS; },
       [&t] { return WinProfesseur::Unite().Valeur(t.Dupont, &TProfesseur::EtablissementVS); },
       [](TFicheAffichageInfosProfesseurEnseignement& e) { return e.ComboBoxEtablissementVS; }},
      {"discipline, identity sheet", true, [](auto& i, auto&) { return i.BtnDiscipline; },
       [&t] { return FichesService::Champ(t.Dupont, &TI::Discipline); }, nullptr},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    // Made with new because the hook below deletes one of them in the middle of the click;
    // automatic objects would be destroyed a second time at the end of the pass.
    auto* ident = new TFicheAffichageInfosProfesseurIdent;
    auto* enseignement = new TFicheAffichageInfosProfesseurEnseignement;
    ident->Remplir(t.Dupont);
    enseignement->RemplirInfosEnseignementProfesseur(t.Dupont);
    // Belongs to the sheet that the hook deletes, so the pointer must not be used once the click
    // has returned.
    TXeFlatBoutonImage* bouton = k.bouton(*ident, *enseignement);
    const std::uint32_t avant = k.lu();
    // Takes the place of the fixture's hook, so t.Choix is not filled here. It refers to variables
    // of the current pass and is therefore installed anew in each one.
    WinAffRessource::ServicesModification.Choisir = [&](const WinAffRessource::TChoixParametre&) {
      // The display gives the sheet that asked up and makes another.
      if (k.identite) {
        delete ident;
        // Cleared so that the delete at the end of the pass does nothing. No other identity sheet
        // is made, which is why that case has no combo to look at.
        ident = nullptr;
      } else {
        delete enseignement;
        enseignement = new TFicheAffichageInfosProfesseurEnseignement;
        enseignement->RemplirInfosEnseignementProfesseur(t.Dupont);
        // Announces the new sheet as the one on display: the command has to refresh this one, as
        // the sheet it started from no longer exists.
        FicAffInfosProfesseurEnseignement::Fiche = enseignement;
      }
      // Row 2 is the first establishment after "Aucun", so it gives a real record in that case
      // too.
      return 2u;
    };
    bouton->click();
    // The choice is written for Dupont although the sheet that asked is gone. The next check rules
    // out a change that would only have cleared the field.
    EXPECT_NE(k.lu(), avant);
    EXPECT_NE(k.lu(), 0u);
    // The sheet shown now shows the value chosen.
    if (k.combo) {
      // Reads the sheet built inside the hook, which was filled before the choice was written; it
      // shows the value only if the command updated it afterwards.
      const TXebsSkinComboBox& c = *k.combo(*enseignement);
      ASSERT_GE(c.ItemIndex(), 0);
      EXPECT_EQ(c.Valeur(c.ItemIndex()), static_cast<std::intptr_t>(k.lu()));
    }
    // Reset before the sheets are deleted, so that the global does not point to a destroyed sheet
    // in the next pass or test.
    FicAffInfosProfesseurEnseignement::Fiche = nullptr;
    delete ident;
    delete enseignement;
  }
}

}  // namespace
}  // namespace zem::tests
