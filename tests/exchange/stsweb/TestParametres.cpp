// The establishment, the school year, the subjects and the course modes of
// the national file: the establishment a run of each mode works on, what
// the base's establishment, year and imported subjects and course modes
// hold after the transfer, and the rows an export starts from.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/stsweb/ArticleMatiere.h"
#include "exchange/stsweb/ArticleModCours.h"
#include "exchange/stsweb/FichierSTS.h"
#include "exchange/stsweb/TableImportExport.h"
#include "framework/DateHeure.h"
#include "framework/FIO.h"
#include "framework/Traduction.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinGenreEtablissement.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinMatiereGEP.h"
#include "model/resources/WinModalite.h"
#include "store/WinFichier.h"
#include "support/ReglagesTemporaires.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace E = WinEtablissement;

std::string Uaj(const std::string& code, const std::string& statut = "PUBLIC") {
  // The name expected in the base is the two DENOM parts joined by a space, "LYCEE DU PARC". An
  // empty code still writes the element, with an empty attribute.
  return "<UAJ CODE=\"" + code +
         "\"><DENOM_PRINC>LYCEE</DENOM_PRINC><DENOM_COMPL>DU PARC</DENOM_COMPL>"
         "<ADRESSE>1 rue Pasteur</ADRESSE><COMMUNE>Lyon</COMMUNE><CODE_POSTAL>69001</CODE_POSTAL>"
         "<TELEPHONE>0478000000</TELEPHONE><STATUT>" +
         statut + "</STATUT><ETABLISSEMENT_SENSIBLE>1</ETABLISSEMENT_SENSIBLE></UAJ>";
}

// One subject read after the establishment: whether the reading went on.
const char* const Matieres =
    "<MATIERES><MATIERE CODE=\"030201\"><CODE_GESTION>AGL1</CODE_GESTION>"
    "<LIBELLE_COURT>ANGLAIS LV1</LIBELLE_COURT></MATIERE></MATIERES>";

// What an establishment holds: its number, name, number of the file,
// status, sensitivity and origin.
std::string Identite(std::uint32_t numero) {
  // Number 0, which Second returns when there is no second establishment, ends here as "aucun".
  if (!E::AllerALEtablissement(numero)) return "aucun";
  // In "0690001A|LYCEE DU PARC|0690001A|112" the last group is three separate digits: status 1,
  // sensitive 1, origin 2. The call leaves this establishment current.
  const TEtablissement& e = *E::Unite().Tampon();
  return e.NumeroRNE.str() + "|" + e.Nom.str() + "|" + e.NumeroRNESTS.str() + "|" +
         std::to_string(e.Statut) + std::to_string(e.Sensible) +
         std::to_string(e.OrigineConstruction);
}

// Walks all the establishments and returns the number of the one that is not the main one, or 0 if
// there is none. The callback answers false to go on with the walk, so with several the last would
// be kept.
std::uint32_t Second() {
  std::uint32_t second = 0;
  E::ParcourirEtablissements(0, [&] {
    if (!E::EstEtablissementPrincipalCourant()) second = E::NumeroEtablissementCourant();
    return false;
  });
  return second;
}

// Fixture with a main establishment of known name, to which a test can add a second. It relies on
// the base made by the inherited SetUp, which has to run first.
class Parametres : public FichierSTS {
 protected:
  void SetUp() override {
    FichierSTS::SetUp();
    principal_ = E::NumeroEtablissementPrincipal();
    // A name that differs from the file's "LYCEE DU PARC", so that an identity kept and an
    // identity replaced can be told apart.
    ASSERT_TRUE(E::ModifierNomEtablissement(principal_, "Lycée Ampère"));
  }
  // Gives the base its two establishments: the main one as 0750001A and "Annexe" as 0750002B.
  void DeuxEtablissements() {
    ASSERT_TRUE(E::ModifierNumeroRNEEtablissement(principal_, "0750001A"));
    // The creation leaves the new establishment current, and the two calls that follow name no
    // number: they work on that current record.
    ASSERT_TRUE(E::CreerEtablissement(E::RangSupplementaire));
    ASSERT_TRUE(E::ModifierNumeroRNEEtablissementCourant("0750002B"));
    ASSERT_TRUE(E::ModifierNomEtablissementCourant("Annexe"));
  }
  std::uint32_t principal_ = 0;
};

TEST_F(Parametres, TheRunsEstablishmentAndItsIdentityByMode) {
  // One run per case: the state before, what the file says, and the two establishments in the form
  // given by Identite.
  struct Cas {
    const char* nom;
    std::uint8_t mode;
    const char* rnePrincipal;  // the main establishment's number before
    const char* code;          // the file's
    const char* statut;
    std::string principal;  // the main establishment after the run
    std::string second;     // the second one after, "aucun" for none
    bool surSecond;         // the run works on the second one
  };
  // The mode decides what a number does. In mode 2 an unknown one adds an establishment; in mode 3
  // a known one is found without regard to case, the base keeping 0690001A as its own number and
  // the file's 0690001a beside it; an empty one changes only the origin.
  const Cas cas[] = {
      {"new base", 1, "", "0690001A", "prive", "0690001A|LYCEE DU PARC|0690001A|112", "aucun",
       false},
      {"code found, case ignored", 3, "0690001A", "0690001a", "PRIVE",
       "0690001A|LYCEE DU PARC|0690001a|012", "aucun", false},
      {"mode 2 adds the second", 2, "0750001A", "0690002B", "PUBLIC", "0750001A|Lycée Ampère||002",
       "0690002B|LYCEE DU PARC|0690002B|012", true},
      {"mode 3 without code keeps the identity", 3, "0750001A", "", "PUBLIC",
       "0750001A|Lycée Ampère||002", "aucun", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The base is rebuilt by hand for each case, and SetUp also refreshes principal_. The pair
    // closes what the framework opened and leaves a base open for its own final TearDown.
    TearDown();
    SetUp();
    ASSERT_TRUE(E::ModifierNumeroRNEEtablissement(principal_, c.rnePrincipal));
    ASSERT_EQ(Importer(c.mode, Ecrire(Uaj(c.code, c.statut), Matieres)), nullptr);
    EXPECT_EQ(Identite(principal_), c.principal);
    EXPECT_EQ(Identite(Second()), c.second);
    // Second() walks the establishments of the base after the run, so the number compared is that
    // of the record really added.
    EXPECT_EQ(ie_->Etablissement, c.surSecond ? Second() : principal_);
    EXPECT_TRUE(E::VerifierTableEtablissement(false, false));
  }
}

TEST_F(Parametres, TheIdentityIsTheFilesWhenItsNumberIsTheEstablishments) {
  ASSERT_TRUE(E::ModifierNumeroRNEEtablissement(principal_, "0690001A"));
  // The path is kept because the date of the file is compared at the end.
  const std::string fichier = Ecrire(Uaj("0690001A"));
  ASSERT_EQ(Importer(3, fichier), nullptr);
  // A reference to the shared buffer, not a copy: it shows the main establishment once the next
  // line has moved to it.
  const TEtablissement& e = *E::Unite().Tampon();
  ASSERT_TRUE(E::AllerALEtablissement(principal_));
  EXPECT_EQ(e.Adresse.str(), "1 rue Pasteur");
  EXPECT_EQ(e.CP.str(), "69001");
  EXPECT_EQ(e.Ville.str(), "Lyon");
  EXPECT_EQ(e.TelSecretariat.str(), "0478000000");
  // The establishment remembers the date of the file itself on disk, not a date written in its
  // contents.
  EXPECT_EQ(e.DateFichiersGEP, FIO::DateFichier(fichier));
}

TEST_F(Parametres, EveryEstablishmentComesFromTheFileAfterAnImport) {
  DeuxEtablissements();
  // The number in the file is that of the second establishment, so the run leaves the main one and
  // works on the other.
  ASSERT_EQ(Importer(3, Ecrire(Uaj("0750002B"))), nullptr);
  EXPECT_EQ(ie_->Etablissement, Second());
  // The second establishment took the file's identity, the main one kept
  // its own; both come from the file now (the last digit).
  EXPECT_EQ(Identite(principal_), "0750001A|Lycée Ampère||002");
  EXPECT_EQ(Identite(Second()), "0750002B|LYCEE DU PARC|0750002B|012");
}

// The academy read under the establishment becomes the academy of the
// establishment the run went to, cut to its field.
TEST_F(Parametres, TheAcademyReadUnderTheEstablishmentBecomesItsAcademy) {
  ASSERT_TRUE(E::ModifierNumeroRNEEtablissement(principal_, "0750001A"));
  std::string uaj = Uaj("0750001A");
  // Inserted just before the closing UAJ tag, so that the academy is read as a child of the
  // establishment.
  uaj.insert(uaj.find("</UAJ>"), "<ACADEMIE CODE=\"10\"><LIBELLE>LYON ET SA TRES LONGUE ACADEMIE DU RHONE</LIBELLE></ACADEMIE>");
  ASSERT_EQ(Importer(3, Ecrire(uaj)), nullptr);
  ASSERT_TRUE(E::AllerALEtablissement(principal_));
  // The field holds thirty characters, so the label stops in the middle of a word: "LYON ET SA
  // TRES LONGUE ACADEMI".
  EXPECT_EQ(E::Unite().Tampon()->Academie.str(), std::string("LYON ET SA TRES LONGUE ACADEMIE DU RHONE").substr(0, 30));
}

TEST_F(Parametres, ABaseOfTwoEstablishmentsKeepsTheRunsOneForAnEmptyCode) {
  DeuxEtablissements();
  // The run is made before the reading so that it already has an establishment, the second one. An
  // empty code in the file gives no reason to change it, and with two establishments mode 2 adds
  // none.
  ie_ = std::make_unique<TImportExport>();
  ie_->Etablissement = Second();
  ASSERT_EQ(Lire(2, Ecrire(Uaj(""))), nullptr);
  EXPECT_EQ(ie_->Etablissement, Second());
}

TEST_F(Parametres, ARefusedEstablishmentStopsTheReading) {
  // An empty message stands for a run given up by the user, the others for the exact text of a
  // blocking error.
  struct Cas {
    const char* nom;
    std::uint8_t mode;
    bool deux;
    const char* code;
    bool valider;  // the second establishment's window
    std::string message;
  };
  // The first three cases fail on a number the base lacks, in mode 2 only because there are
  // already two establishments. The last has an empty code in mode 2, which opens the window, and
  // its refusal ends the reading.
  const Cas cas[] = {
      {"mode 2, a third one", 2, true, "0690003C", true,
       "Le fichier STS-Web est celui de l'établissement 0690003C, que la base ne compte pas : elle "
       "a déjà deux établissements et ne peut pas en recevoir un troisième."},
      {"mode 3, a number the base lacks", 3, false, "0690003C", true,
       "Le fichier STS-Web est celui de l'établissement 0690003C, que la base ne compte pas."},
      {"mode 4, a number the base lacks", 4, false, "0690003C", true,
       "Le fichier STS-Web est celui de l'établissement 0690003C, que la base ne compte pas."},
      {"mode 2, the window cancelled", 2, false, "", false, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TearDown();
    SetUp();
    ASSERT_TRUE(E::ModifierNumeroRNEEtablissement(principal_, "0750001A"));
    if (c.deux) DeuxEtablissements();
    // The window is replaced by an answer; it returns true to confirm and false to cancel, and
    // leaves the three values as they are.
    ImportExport::Services.SaisirDeuxiemeEtablissement = [&](std::string&, std::string&,
                                                             std::uint32_t&) { return c.valider; };
    // Counted after the possible second establishment is added, so that only what the reading does
    // is compared.
    const std::uint32_t avant = E::NombreDEtablissements();
    PErreurStatut s = Lire(c.mode, Ecrire(Uaj(c.code), Matieres));
    ASSERT_NE(s, nullptr);
    if (c.message.empty()) {
      // Cancelling is told apart from an error: the status is not null, but it is an abandonment.
      EXPECT_TRUE(TErreurStatut::EstAbandon(s.get()));
    } else {
      EXPECT_EQ(s->Message, c.message);
      EXPECT_TRUE(TErreurStatut::EstBloquant(s.get()));
      EXPECT_TRUE(TErreurStatut::EstPourUtilisateur(s.get()));
    }
    // Nothing after the establishment was read.
    EXPECT_EQ(ie_->Table(10)->NombreArticles, 0);
    EXPECT_EQ(E::NombreDEtablissements(), avant);
  }
}

TEST_F(Parametres, TheSecondEstablishmentsWindowGivesItsNumberNameAndKind) {
  const std::uint32_t genre = WinGenreEtablissement::NumeroGenreEtablissementParDefaut();
  ASSERT_TRUE(E::ModifierNumeroRNEEtablissement(principal_, "0750001A"));
  // The window's three values are references: what is written in them becomes the number, name and
  // kind of the establishment to be made.
  ImportExport::Services.SaisirDeuxiemeEtablissement = [&](std::string& rne, std::string& nom,
                                                           std::uint32_t& g) {
    rne = "0690004D";
    nom = "Annexe du parc";
    g = genre;
    return true;
  };
  // Reading alone is enough to make the second establishment, before any transfer.
  ASSERT_EQ(Lire(2, Ecrire(Uaj(""))), nullptr);
  ASSERT_NE(Second(), 0u);
  EXPECT_EQ(ie_->Etablissement, Second());
  EXPECT_EQ(E::NumeroRNEEtablissement(Second()), "0690004D");
  EXPECT_EQ(E::NomEtablissement(Second()), "Annexe du parc");
  ASSERT_TRUE(E::AllerALEtablissement(Second()));
  EXPECT_EQ(E::Unite().Tampon()->GenreEtablissement, genre);
}

TEST_F(Parametres, ASecondEstablishmentAddedByARunThatFailsIsTakenAway) {
  ReglagesTemporaires reglages;
  ReponsesScriptees reponses;
  // Questions asked during the run are answered by OK, so that it goes to its end without a user.
  reponses.ReponseParDefaut(mrOk);
  ASSERT_TRUE(E::ModifierNumeroRNEEtablissement(principal_, "0750001A"));
  const std::string fichier = Ecrire(Uaj("0690002B"));
  // Importer asks for its file through this service, so the same path is given to both runs.
  WinFichier::Services.ChoisirFichier = [&](const WinFichier::TDialogueFichier&, std::string& nom) {
    nom = fichier;
    return true;
  };
  // An error at the completion step comes after the file's establishment has been read and added,
  // which is the case to test: the run must then undo that addition.
  ImportExport::Services.Completer = [](TImportExport&) {
    return std::make_unique<TErreurStatut>("complétion impossible", TErreurStatut::StatutErreur);
  };
  {
    // The run has its own block, so the base is looked at once the run is destroyed.
    TImportExport ie;
    EXPECT_FALSE(ie.Importer(0, 2));
  }
  EXPECT_EQ(E::NombreDEtablissements(), 1u);
  EXPECT_FALSE(E::ExisteNumeroRNE("0690002B"));
  // A run that ends keeps it.
  ImportExport::Services.Completer = nullptr;
  {
    TImportExport ie;
    EXPECT_TRUE(ie.Importer(0, 2));
  }
  EXPECT_TRUE(E::ExisteNumeroRNE("0690002B"));
  // The services outlive the test while the callback holds a reference to the local path, so it is
  // taken out before that path disappears.
  WinFichier::Services.ChoisirFichier = nullptr;
}

// ---- The school year

std::string Annee(const std::string& debut) {
  // Only the start varies. The year stays 2026 and the end 2027-07-04, and that end is not the one
  // the base receives.
  return "<ANNEE_SCOLAIRE ANNEE=\"2026\"><DATE_DEBUT>" + debut +
         "</DATE_DEBUT><DATE_FIN>2027-07-04</DATE_FIN></ANNEE_SCOLAIRE>";
}

TEST_F(Parametres, TheYearOfANewBaseStartsOnTheFirstDayOfTheWeek) {
  struct Cas {
    const char* nom;
    std::uint8_t mode;
    bool datesNeuves;  // the dates a new base starts with
    const char* debut;
    bool deplacee;
  };
  // The start moves only when three things are met together: mode 1, dates still those of a new
  // base, and a start that can be read as year-month-day with dashes.
  const Cas cas[] = {
      {"a new base", 1, true, "2026-09-02", true},
      {"dates already set", 1, false, "2026-09-02", false},
      {"a date that is none", 1, true, "2026/09/02", false},
      {"no date", 1, true, "", false},
      {"not a new base", 3, true, "2026-09-02", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TearDown();
    SetUp();
    TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    // The first day of the week is set after SetUp, which has just remade the base. With 2 the
    // year is expected to start on a Monday.
    infos.PremierJourDeLaSemaine = 2;
    if (c.datesNeuves) {
      // Gives the base the dates the run recognises as not yet chosen; the other branch sets a
      // year of its own, which has to be respected.
      WinPreference::CommencerAnneeAujourdhui();
    } else {
      infos.DateDebutAnnee = EncodeDate(2025, 9, 1);
      // 363 days later is the last day of the fifty-second week: 52 times 7 is 364 days, the first
      // one included.
      infos.DateFinAnnee = infos.DateDebutAnnee + 363;
    }
    // Copies taken before the import, since infos is a reference and shows the new dates
    // afterwards.
    const TDateTime debut = infos.DateDebutAnnee, fin = infos.DateFinAnnee;
    ASSERT_EQ(Importer(c.mode, Ecrire(Uaj("") + Annee(c.debut))), nullptr);
    if (c.deplacee) {
      // Wednesday 2 September: the Monday before, and 363 days after it.
      EXPECT_EQ(infos.DateDebutAnnee, EncodeDate(2026, 8, 31));
      EXPECT_EQ(infos.DateFinAnnee, EncodeDate(2026, 8, 31) + 363);
    } else {
      EXPECT_EQ(infos.DateDebutAnnee, debut);
      EXPECT_EQ(infos.DateFinAnnee, fin);
    }
    ASSERT_TRUE(E::AllerALEtablissement(principal_));
    // The year of the file is stored in all five cases, even where the dates of the base do not
    // move.
    EXPECT_EQ(E::Unite().Tampon()->AnneeScolaireSTS, 2026);
  }
}

// ---- Subjects

TEST_F(Parametres, SubjectsGoToTheImportedSubjectsOfTheRunsEstablishment) {
  // The run is given the second establishment and the file bears its number, so the subjects must
  // carry that one and not the main one.
  DeuxEtablissements();
  ie_ = std::make_unique<TImportExport>();
  ie_->Etablissement = Second();
  // The first subject is too long in its code and labels and has spaces around two of its texts;
  // the second fits and has no long label.
  const std::string matieres =
      "<MATIERES>"
      "<MATIERE CODE=\"0302010011\"><CODE_GESTION>  AGL1  </CODE_GESTION>"
      "<LIBELLE_COURT> ANGLAIS LANGUE VIVANTE UN ET PLUS </LIBELLE_COURT>"
      "<LIBELLE_LONG>ANGLAIS LANGUE VIVANTE 1 ENSEIGNEE DANS LE CYCLE</LIBELLE_LONG>"
      "<LIBELLE_EDITION>Anglais</LIBELLE_EDITION></MATIERE>"
      "<MATIERE CODE=\"061300\"><CODE_GESTION>MATHS</CODE_GESTION>"
      "<LIBELLE_COURT>MATHEMATIQUES</LIBELLE_COURT></MATIERE>"
      "</MATIERES>";
  ASSERT_EQ(Importer(3, Ecrire(Uaj("0750002B"), matieres)), nullptr);
  std::vector<std::string> lu;
  // The callback answers false to go through all the records, and each is added in the order of
  // the walk, which is expected to be that of the file.
  WinMatiereGEP::ParcourirMatieresGEP(0, [&] {
    const TMatiereGEP& m = *WinMatiereGEP::Unite().Tampon();
    lu.push_back(m.Matricule.str() + "|" + m.Code.str() + "|" + m.Libelle.str() + "|" +
                 m.LibelleLong.str() + "|" + (m.Etablissement == Second() ? "second" : "autre"));
    return false;
  });
  // The code is cut to six characters, 0302010011 giving 030201. The short label is trimmed, then
  // cut to 25: cut first, its leading space would cost the final N of "UN". The long label is cut
  // to 40, and the space that falls last is kept.
  EXPECT_EQ(lu, (std::vector<std::string>{
                    "030201|AGL1|ANGLAIS LANGUE VIVANTE UN|ANGLAIS LANGUE VIVANTE 1 ENSEIGNEE "
                    "DANS |second",
                    "061300|MATHS|MATHEMATIQUES||second"}));
  // Each row of the file knows the record it went to.
  std::uint32_t numero = 0;
  // Row 2 of table 10 is the subject 061300, whose record has the code "MATHS".
  ASSERT_TRUE(ie_->NumeroAssocie(10, 2, numero));
  EXPECT_EQ(WinMatiereGEP::CodeMatiereGEP(numero), "MATHS");
  EXPECT_TRUE(WinMatiereGEP::VerifierTableMatiereGEP(false, false));
}

TEST_F(Parametres, ASubjectTheBaseRefusesGivesTheTablesWarning) {
  // The second subject has another number but the same code "AGL1" as the first, and the base
  // refuses it; the third comes after it to show that the transfer goes on.
  const std::string matieres =
      "<MATIERES><MATIERE CODE=\"030201\"><CODE_GESTION>AGL1</CODE_GESTION></MATIERE>"
      "<MATIERE CODE=\"030202\"><CODE_GESTION>AGL1</CODE_GESTION></MATIERE>"
      "<MATIERE CODE=\"061300\"><CODE_GESTION>MATHS</CODE_GESTION></MATIERE></MATIERES>";
  ASSERT_EQ(Lire(3, Ecrire(Uaj(""), matieres)), nullptr);
  WinEtablissement::AllerALEtablissement(principal_);
  // The table's transfer is called alone here, so the establishment it gives to the subjects is
  // set by hand first.
  ie_->Etablissement = principal_;
  PErreurStatut s = ie_->Table(10)->Transferer(*ie_);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(TErreurStatut::EstAvertissement(s.get()));
  EXPECT_EQ(s->Message, Traduction::TraduireFormat("TableImporExportWarningTransfertVersZEM",
                                                   "TTableImportExportMatiere"));
  // The refused row costs a warning and not the others: "AGL1" once and "MATHS" make two.
  EXPECT_EQ(WinMatiereGEP::NombreDeMatieresGEP(), 2u);
}

// ---- Course modes, through the national layer's imported course modes

class ModesDeCours : public Parametres {
 protected:
  // Code and co-teaching of each imported course mode.
  static std::map<std::string, bool> Modes() {
    // A map sorts by code, so the comparison does not depend on the order of the walk.
    std::map<std::string, bool> r;
    WinModaliteGEP::Unite().Parcourir(0, [&] {
      r[WinModaliteGEP::Unite().Tampon()->Code.str()] = WinModaliteGEP::Unite().Tampon()->CoEns;
      return false;
    });
    return r;
  }
};

TEST_F(ModesDeCours, ACourseModeImportedTwiceKeepsItsLastCoTeaching) {
  // Only "CG" states its co-teaching. "TPX" leaves it out and is expected as false.
  const auto fichier = [&](const char* coEns) {
    return Ecrire(Uaj(""), std::string("<MODS_COURS><MOD_COURS CODE=\"CG\"><CO_ENS>") + coEns +
                               "</CO_ENS></MOD_COURS><MOD_COURS CODE=\"TPX\"/></MODS_COURS>");
  };
  // First run: both modes are made, "TPX" under the code "TP".
  ASSERT_EQ(Importer(3, fichier("true")), nullptr);
  EXPECT_EQ(Modes(), (std::map<std::string, bool>{{"CG", true}, {"TP", false}}));
  // Second run on the same base: "CG" exists already, and its co-teaching follows the newer file.
  ASSERT_EQ(Importer(3, fichier("false")), nullptr);
  // Cut to two characters, one record a code.
  EXPECT_EQ(Modes(), (std::map<std::string, bool>{{"CG", false}, {"TP", false}}));
  std::uint32_t numero = 0;
  // The row of "TPX" must know the record "TP", although the two codes differ.
  ASSERT_TRUE(ie_->NumeroAssocie(8, 2, numero));
  ASSERT_TRUE(WinModaliteGEP::AllerALaModaliteGEPDeCode("TP"));
  EXPECT_EQ(numero, WinModaliteGEP::Unite().NumeroCourant());
}

TEST_F(ModesDeCours, TheExportGivesOneRowANationalModeAndCGToTheModesWithout) {
  ASSERT_TRUE(WinModaliteGEP::CreerModaliteGEP("CG"));
  // The numbers are noted right after each creation, since the next one changes the current
  // record. They serve below to tie the base's own modes to the national ones.
  const std::uint32_t cg = WinModaliteGEP::Unite().NumeroCourant();
  ASSERT_TRUE(WinModaliteGEP::CreerModaliteGEP("TP"));
  const std::uint32_t tp = WinModaliteGEP::Unite().NumeroCourant();
  // The base's "CG" stands for the national one; another mode for "TP"
  // twice; one stands for none.
  if (!WinModalite::AllerALaModaliteDeCode("CG")) {
    ASSERT_TRUE(WinModalite::CreerModalite(0, "CG", "Cours"));
  }
  // Works on the current mode, which is "CG" whether it was found or has just been created.
  ASSERT_TRUE(WinModalite::ModifierModaliteGEPModaliteCourante(cg));
  // The first argument is the national mode it stands for, 0 for none. "T1" and "T2" share "TP",
  // and "AU" has none and so counts as "CG".
  ASSERT_TRUE(WinModalite::CreerModalite(tp, "T1", "TP 1"));
  ASSERT_TRUE(WinModalite::CreerModalite(tp, "T2", "TP 2"));
  ASSERT_TRUE(WinModalite::CreerModalite(0, "AU", "Autre"));
  TImportExport ie;
  ie.Mode = 9;
  ie.OuvrirTables();
  ASSERT_EQ(ie.Table(8)->PreparerExport(ie), nullptr);
  std::set<std::string> codes;
  for (std::uint32_t n = 1; n <= static_cast<std::uint32_t>(ie.Table(8)->NombreArticles); ++n)
    codes.insert(ie.Table(8)->Article(n)->LireChaine(TArticleModCours::ChampCode));
  // Four modes of the base come down to two codes: "CG" for itself and "AU", "TP" for "T1" and
  // "T2".
  EXPECT_EQ(codes, (std::set<std::string>{"CG", "TP"}));
  // The set would hide a code given twice, so the number of rows is checked as well.
  EXPECT_EQ(ie.Table(8)->NombreArticles, 2);
}

// ---- Exports

TEST_F(Parametres, TheExportStartsFromTheEstablishmentAndTheYear) {
  DeuxEtablissements();
  // The school year is exported as the year of this start date, here "2026".
  WinPreference::InfosBaseCourante().DateDebutAnnee = EncodeDate(2026, 8, 31);
  TImportExport ie;
  ie.Mode = 9;
  // The run works on the second establishment, so a row made from the main one would show 0750001A
  // instead.
  ie.Etablissement = Second();
  ie.OuvrirTables();
  // Table 1 is the establishment and table 2 the school year; each is prepared from the base,
  // without a file.
  ASSERT_EQ(ie.Table(1)->PreparerExport(ie), nullptr);
  ASSERT_EQ(ie.Table(2)->PreparerExport(ie), nullptr);
  ASSERT_EQ(ie.Table(1)->NombreArticles, 1);
  std::string texte;
  // Attribute 0 of the row is read as text: the number of the establishment here, the year in the
  // next call, which writes over the same string.
  ASSERT_EQ(
      static_cast<TArticleImportExport*>(ie.Table(1)->Article(1))->GetValeurAttribut(0, texte),
      nullptr);
  EXPECT_EQ(texte, "0750002B");
  ASSERT_EQ(
      static_cast<TArticleImportExport*>(ie.Table(2)->Article(1))->GetValeurAttribut(0, texte),
      nullptr);
  EXPECT_EQ(texte, "2026");
}

TEST_F(Parametres, TwoSubjectsPairedWithOneImportedSubjectGiveOneRow) {
  // The imported subject is made through its table's shared buffer, reset before the fields are
  // set.
  TMatiereGEP& m = *WinMatiereGEP::Unite().Tampon();
  WinMatiereGEP::InitialiserMatiereGEP(m);
  m.Matricule = "030201";
  m.Code = "AGL1";
  m.Etablissement = principal_;
  ASSERT_TRUE(WinMatiereGEP::InsererMatiereGEPCourante());
  const std::uint32_t gep = WinMatiereGEP::Unite().NumeroCourant();
  ASSERT_TRUE(WinMatiere::CreerMatiere("ANG1", "Anglais 1"));
  // Noted before the next creation, which makes another subject current.
  const std::uint32_t anglais1 = WinMatiere::Unite().NumeroCourant();
  ASSERT_TRUE(WinMatiere::CreerMatiere("ANG2", "Anglais 2"));
  const std::uint32_t anglais2 = WinMatiere::Unite().NumeroCourant();
  // A subject paired with no imported one: it adds no row, and preparing the export still returns
  // no error.
  ASSERT_TRUE(WinMatiere::CreerMatiere("HIST", "Histoire"));
  // Two subjects of the base are paired with the same imported subject, known by its number, its
  // code and its matricule.
  ASSERT_TRUE(WinRelationMatiereMatiereGEP::CreerRelationMatiereMatiereGEP(anglais1, gep, "AGL1",
                                                                           "030201"));
  ASSERT_TRUE(WinRelationMatiereMatiereGEP::CreerRelationMatiereMatiereGEP(anglais2, gep, "AGL1",
                                                                           "030201"));

  TImportExport ie;
  ie.Mode = 9;
  ie.Etablissement = principal_;
  ie.OuvrirTables();
  TTableImportExport* t = ie.Table(10);
  EXPECT_EQ(t->PreparerExport(ie), nullptr);
  ASSERT_EQ(t->NombreArticles, 1);
  // The row's code is the matricule 030201 of the imported subject, not its code "AGL1" nor those
  // of the base's subjects.
  EXPECT_EQ(t->Article(1)->LireChaine(TArticleMatiere::ChampCode), "030201");
  std::uint32_t l1 = 0, l2 = 0;
  // The lookup takes the number of the base's own subject, not that of the imported one, and both
  // subjects must lead to the single row.
  EXPECT_TRUE(ie.NumeroAssocie(10, anglais1, l1));
  EXPECT_TRUE(ie.NumeroAssocie(10, anglais2, l2));
  EXPECT_EQ(l1, 1u);
  EXPECT_EQ(l2, 1u);
}

}  // namespace
}  // namespace zem::tests
