// The user's settings of a base in its ".CFG" file: written, read back,
// defaulted, and what a short or foreign file gives.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "framework/Times.h"
#include "framework/Version.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/FluxFichier.h"
#include "store/NetBases.h"
#include "store/NetConne.h"
#include "store/OctetsFichier.h"
#include "store/Xi.h"

namespace zem::tests {
namespace {

namespace W = WinParametreUtilisateur;
using ContenuCfg = std::string;

// The settings with a value other than its default in every field.
void Personnaliser(TParametresUtilisateur& p) {
  p.NePasDeplacerVerrouilles = true;
  p.EtatPoseManuelle = 1;
  p.ArretSurPremierEchec = true;
  p.DeplacementVerrouilles = false;
  p.ChoixContraintes[5][6] = 0x40;
  p.CodeAffichage = "AffGrilleProf";
  p.Confirmer = false;
  // The duration entry is the program's choice, which the file takes.
  Times::Reglages().SaisieEnMinutes = false;
  p.SansAProposApresEnregistrerSous = true;
  p.AfficherRepartition = true;
  p.ReponseConversion = 6;
  p.ListesDeveloppees[4] = 1;
  p.StatistiquesListes[0] = 1;
  p.ModesCoursRessource = {0, 1, 2};
  p.ValeursAbsences = {-3, 70000};
  p.NomsParties = 1;
  p.ChoixPlanning[2] = 1;
  p.PeriodesStatistiquesAbsences = {46000.0, 46100.0, 46200.5, 46300.0};
  p.AffichageBlocs[89] = 7;
  p.ReponseRepartition = 7;
  p.NomGroupeGEP = true;
  p.NommagePartie = 1;
  p.RencontresNePasDeplacerVerrouillees = true;
  p.RencontresDeplacementVerrouillees = false;
  p.RencontresEtatPoseManuelle = 1;
  p.GrilleRencontres[0] = 9;
  p.ImprimerNomBase = true;
  p.MatieresDeLaClasseSeulement = true;
  p.HauteurCoherence = 600;
  p.LargeurCoherence = 800;
  p.EtapesCoherence = 15;
  p.OptionsCalcul = {2, 0, 0, 0};
  p.PonderationServices = 0;
}

TParametresUtilisateur Personnalises() {
  TParametresUtilisateur p;
  Personnaliser(p);
  return p;
}

// Each field compared with what the file gave.
void ComparerChampParChamp(const TParametresUtilisateur& a, const TParametresUtilisateur& b) {
  EXPECT_EQ(a.NePasDeplacerVerrouilles, b.NePasDeplacerVerrouilles);
  EXPECT_EQ(a.EtatPoseManuelle, b.EtatPoseManuelle);
  EXPECT_EQ(a.ChoixContraintes, b.ChoixContraintes);
  EXPECT_EQ(a.CodeAffichage.str(), b.CodeAffichage.str());
  EXPECT_EQ(a.Confirmer, b.Confirmer);
  EXPECT_EQ(a.ModesCoursRessource, b.ModesCoursRessource);
  EXPECT_EQ(a.ValeursAbsences, b.ValeursAbsences);
  EXPECT_EQ(a.PeriodesStatistiquesAbsences, b.PeriodesStatistiquesAbsences);
  EXPECT_EQ(a.AffichageBlocs, b.AffichageBlocs);
  EXPECT_EQ(a.GrilleRencontres, b.GrilleRencontres);
  EXPECT_EQ(a.ImprimerNomBase, b.ImprimerNomBase);
  EXPECT_EQ(a.MatieresDeLaClasseSeulement, b.MatieresDeLaClasseSeulement);
  EXPECT_EQ(a.HauteurCoherence, b.HauteurCoherence);
  EXPECT_EQ(a.LargeurCoherence, b.LargeurCoherence);
  EXPECT_EQ(a.EtapesCoherence, b.EtapesCoherence);
  EXPECT_EQ(a.OptionsCalcul, b.OptionsCalcul);
  EXPECT_EQ(a.PonderationServices, b.PonderationServices);
}

ContenuCfg Ecrire() {
  std::ostringstream s;
  EXPECT_TRUE(W::EcrireParametresUtilisateur(s));
  return std::move(s).str();
}

bool Lire(const ContenuCfg& octets) {
  std::istringstream s(octets);
  return W::LireParametresUtilisateur(&s);
}

// A file made block by block, as the table of the file's rows says.
struct CfgFaitMain {
  ContenuCfg o = "\xED\xDA";
  CfgFaitMain& Bloc(std::size_t n, std::uint8_t valeur = 0) {
    return Bloc(std::string(n, static_cast<char>(valeur)));
  }
  CfgFaitMain& Bloc(const std::string& contenu) {
    std::uint8_t l[4];
    OctetsFichier::Ecrire32(l, static_cast<std::uint32_t>(contenu.size()));
    o.append(reinterpret_cast<const char*>(l), 4);
    o += contenu;
    return *this;
  }
  CfgFaitMain& Version(std::uint32_t v, std::uint32_t sv, std::uint32_t r, std::uint32_t sr) {
    std::string b(272, '\0');
    auto* p = reinterpret_cast<std::uint8_t*>(b.data());
    OctetsFichier::EcrireTexte(p, ShortString<255>("ZEM"));
    OctetsFichier::Ecrire32(p + 256, v);
    OctetsFichier::Ecrire32(p + 260, sv);
    OctetsFichier::Ecrire32(p + 264, r);
    OctetsFichier::Ecrire32(p + 268, sr);
    return Bloc(b);
  }
  // Rows 3 to 8: the grid, the four course options (locked courses kept).
  CfgFaitMain& Debut() { return Bloc(64).Bloc(1, 1).Bloc(1, 3).Bloc(1, 0).Bloc(1, 1); }
  // Rows 11 to 24, confirmation off.
  CfgFaitMain& Milieu() {
    Bloc(1, 0).Bloc(1, 1).Bloc(1).Bloc(1).Bloc(1).Bloc(1).Bloc(5).Bloc(5).Bloc(12).Bloc(8);
    Bloc(1, 2).Bloc(3);
    for (int i = 0; i < 4; ++i) Bloc(8);
    return Bloc(90);
  }
  // Rows 28 to 33; the meetings grid (row 34) when asked.
  CfgFaitMain& Rencontres(bool grille) {
    Bloc(1).Bloc(1).Bloc(1, 3).Bloc(1).Bloc(1, 1).Bloc(1, 3);
    return grille ? Bloc(84, 5) : *this;
  }
  // Row 36, then the nine element sets, empty.
  CfgFaitMain& Elements() {
    Bloc(1, 1);
    for (int i = 0; i < 9; ++i) Bloc(4);
    return *this;
  }
};

bool Extraite(std::uint32_t classe) {
  return WinClasse::Unite().Valeur(classe, &TClasse::EstExtraite);
}
bool ExtraitGroupe(std::uint32_t groupe) {
  return WinGroupe::Unite().Valeur(groupe, &TGroupe::EstExtrait);
}

// The school, every class and group extracted (new ones are not).
class ParametresUtilisateur : public SurEcoleDeTest {
 protected:
  void SetUp() override {
    SurEcoleDeTest::SetUp();
    W::Services.ExtraireTout("CLASSE");
    W::Services.ExtraireTout("GROUPE");
  }
  // The settings the lists read (the labels of parts...) go back as they
  // were for the tests that follow.
  void TearDown() override {
    W::Parametres() = avant_;
    SurEcoleDeTest::TearDown();
  }
  TParametresUtilisateur avant_ = W::Parametres();
};

TEST_F(ParametresUtilisateur, AFileWrittenAndReadBackRestoresEveryFieldByteForByte) {
  TParametresUtilisateur attendus;
  Personnaliser(attendus);
  W::Parametres() = attendus;
  ASSERT_TRUE(WinClasse::Unite().AllerA(e_.c5B));
  W::Services.DefinirExtraction("CLASSE", false);
  const ContenuCfg premier = Ecrire();
  EXPECT_EQ(premier.substr(0, 2), "\xED\xDA");

  W::LireParametresUtilisateur(nullptr);
  EXPECT_EQ(W::Parametres().EtatPoseManuelle, 3);
  EXPECT_TRUE(Extraite(e_.c5B));

  EXPECT_TRUE(Lire(premier));
  ComparerChampParChamp(W::Parametres(), attendus);
  EXPECT_FALSE(Extraite(e_.c5B));
  EXPECT_TRUE(Extraite(e_.c6A));
  EXPECT_EQ(Ecrire(), premier);
}

TEST_F(ParametresUtilisateur, EveryPrefixOfAFileGivesTheDefaultsFromWhereItEnds) {
  TParametresUtilisateur personnalises;
  Personnaliser(personnalises);
  W::Parametres() = personnalises;
  ASSERT_TRUE(WinClasse::Unite().AllerA(e_.c5B));
  W::Services.DefinirExtraction("CLASSE", false);
  const ContenuCfg entier = Ecrire();
  for (std::size_t n = 0; n < entier.size(); ++n) {
    W::Parametres() = personnalises;
    ASSERT_FALSE(Lire(entier.substr(0, n))) << n;
    // The last field of the file is never reached: it takes its default.
    ASSERT_EQ(W::Parametres().PonderationServices, 1) << n;
    // Long before the element sets: every class extracted.
    if (n < 400) {
      ASSERT_TRUE(Extraite(e_.c5B)) << n;
    }
  }
  // A file that ends before its first block gives every default.
  W::Parametres() = personnalises;
  Lire(entier.substr(0, 100));
  EXPECT_EQ(W::Parametres().EtatPoseManuelle, 3);
  EXPECT_TRUE(W::Parametres().Confirmer);
  EXPECT_EQ(W::Parametres().ModesCoursRessource, (std::array<std::int32_t, 3>{2, 2, 1}));
  // The periods of the absence statistics are left as they were.
  EXPECT_EQ(W::Parametres().PeriodesStatistiquesAbsences,
            personnalises.PeriodesStatistiquesAbsences);
}

TEST_F(ParametresUtilisateur, ABlockOfAnotherLengthEndsTheReading) {
  TParametresUtilisateur p;
  Personnaliser(p);
  W::Parametres() = p;
  ContenuCfg o = Ecrire();
  // Block 9 (six 7-byte sets) written by another version with 43 bytes.
  const std::size_t bloc9 = 2 + (4 + 272) + (4 + 64) + 4 * (4 + 1);
  ASSERT_EQ(OctetsFichier::Lire32(reinterpret_cast<const std::uint8_t*>(o.data()) + bloc9), 42u);
  o[bloc9] = 43;
  o.insert(bloc9 + 4 + 42, 1, '\0');
  EXPECT_FALSE(Lire(o));
  EXPECT_TRUE(W::Parametres().NePasDeplacerVerrouilles);  // read before it
  EXPECT_EQ(W::Parametres().ChoixContraintes, TParametresUtilisateur{}.ChoixContraintes);
  EXPECT_TRUE(W::Parametres().Confirmer);  // after it
  EXPECT_EQ(W::Parametres().PonderationServices, 1);
  // A wrong signature gives every default.
  W::Parametres() = p;
  o = Ecrire();
  o[0] = 'Z';
  EXPECT_FALSE(Lire(o));
  EXPECT_FALSE(W::Parametres().NePasDeplacerVerrouilles);
}

TEST_F(ParametresUtilisateur, TheDurationEntryOfTheFileIsTheProgramsChoice) {
  // The byte of the row of the duration entry, after the constraint choices,
  // the display code and the confirmation.
  const std::size_t bloc9 = 2 + (4 + 272) + (4 + 64) + 4 * (4 + 1);
  const std::size_t ligne12 = bloc9 + (4 + 42) + (4 + 51) + (4 + 1) + 4;
  Times::Reglages().SaisieEnMinutes = false;
  ContenuCfg o = Ecrire();
  ASSERT_EQ(OctetsFichier::Lire32(reinterpret_cast<const std::uint8_t*>(o.data()) + ligne12 - 4),
            1u);
  EXPECT_EQ(o[ligne12], '\0');
  EXPECT_FALSE(W::Parametres().DureesEnMinutes);
  // The defaults: durations in minutes.
  W::LireParametresUtilisateur(nullptr);
  EXPECT_TRUE(Times::Reglages().SaisieEnMinutes);
  EXPECT_TRUE(Lire(o));
  EXPECT_FALSE(Times::Reglages().SaisieEnMinutes);
  o[ligne12] = 1;
  EXPECT_TRUE(Lire(o));
  EXPECT_TRUE(Times::Reglages().SaisieEnMinutes);
  // A file that ends before the row gives the default; one that ends after
  // it keeps the row's value.
  o[ligne12] = 0;
  EXPECT_FALSE(Lire(o.substr(0, ligne12 + 1)));
  EXPECT_FALSE(Times::Reglages().SaisieEnMinutes);
  EXPECT_FALSE(Lire(o.substr(0, ligne12)));
  EXPECT_TRUE(Times::Reglages().SaisieEnMinutes);
}

TEST_F(ParametresUtilisateur, ACheckerWindowLargerThanTheDesktopIsNotKept) {
  W::Services.TailleBureau = [] { return std::pair<std::int32_t, std::int32_t>{1280, 1024}; };
  struct Cas {
    std::int32_t hauteur, largeur;
    std::uint8_t etapes;
    bool garde;
  };
  for (const Cas& c :
       {Cas{1024, 1280, 15, true}, Cas{1025, 800, 3, false}, Cas{600, 1281, 3, false},
        Cas{-1, 800, 3, false}, Cas{600, 800, 16, false}}) {
    TParametresUtilisateur p;
    Personnaliser(p);
    p.HauteurCoherence = c.hauteur;
    p.LargeurCoherence = c.largeur;
    p.EtapesCoherence = c.etapes;
    W::Parametres() = p;
    // Such a file is whole: the values are only not kept.
    EXPECT_TRUE(Lire(Ecrire()));
    const TParametresUtilisateur& lu = W::Parametres();
    EXPECT_EQ(lu.HauteurCoherence, c.garde ? c.hauteur : 0) << c.hauteur;
    EXPECT_EQ(lu.LargeurCoherence, c.garde ? c.largeur : 0);
    EXPECT_EQ(lu.EtapesCoherence, c.garde ? c.etapes : 0);
    // The rows after it follow the window's fate.
    EXPECT_EQ(lu.PonderationServices, c.garde ? 0 : 1);
    EXPECT_EQ(lu.OptionsCalcul[0], c.garde ? 2 : 0);
    EXPECT_TRUE(lu.MatieresDeLaClasseSeulement);
  }
}

// A file that ends within the checker window's row (its step flags missing)
// keeps no window the checker would refuse: a negative width is not read
// into the settings and so not written back.
TEST_F(ParametresUtilisateur, AWindowTheCheckerRefusesIsNotKeptFromAFileThatEndsWithinItsRow) {
  TParametresUtilisateur p;
  Personnaliser(p);
  p.LargeurCoherence = -5;
  W::Parametres() = p;
  const ContenuCfg entier = Ecrire();
  // After the width: the flags (4 + 1 bytes), the calculation options (4 +
  // 4) and the weighting option (4 + 1).
  const ContenuCfg coupe = entier.substr(0, entier.size() - 18);
  EXPECT_FALSE(Lire(coupe));
  EXPECT_EQ(W::Parametres().HauteurCoherence, 0);
  EXPECT_EQ(W::Parametres().LargeurCoherence, 0);
  EXPECT_TRUE(W::Parametres().MatieresDeLaClasseSeulement);  // read before the window
  ContenuCfg reecrit = Ecrire();
  W::Parametres() = p;
  EXPECT_TRUE(Lire(reecrit));
  EXPECT_EQ(W::Parametres().LargeurCoherence, 0);
}

// Every value the file gives is one its writer writes: a flag other than 0
// and 1, a choice outside its values, a date the program does not handle, a
// first calculation option other than 0 and 2 take their defaults, and the
// reading goes on.
TEST_F(ParametresUtilisateur, AValueItsWriterNeverWritesTakesItsDefault) {
  using P = TParametresUtilisateur;
  struct Cas {
    const char* Nom;
    // The field given one of two values it may hold (0 or 1).
    std::function<void(P&, int)> Donner;
    std::size_t Largeur;                // its bytes in the file
    std::vector<std::uint8_t> Mauvais;  // bytes no writer writes there
    std::function<bool(const P&)> ParDefaut;
  };
  const TDateTime periode = Personnalises().PeriodesStatistiquesAbsences[1];
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<std::uint8_t> octetsNan(8);
  std::memcpy(octetsNan.data(), &nan, 8);
  const std::vector<Cas> cas = {
      {"state of a course placed by hand",
       [](P& u, int k) { u.EtatPoseManuelle = k ? 2 : 1; },
       1,
       {7},
       [](const P& u) { return u.EtatPoseManuelle == 3; }},
      {"state of a meeting placed by hand",
       [](P& u, int k) { u.RencontresEtatPoseManuelle = k ? 3 : 1; },
       1,
       {2},
       [](const P& u) { return u.RencontresEtatPoseManuelle == 3; }},
      {"showing of part names",
       [](P& u, int k) { u.NomsParties = k ? 1 : 0; },
       1,
       {3},
       [](const P& u) { return u.NomsParties == 2; }},
      {"naming of parts",
       [](P& u, int k) { u.NommagePartie = k ? 1 : 0; },
       1,
       {4},
       [](const P& u) { return u.NommagePartie == 3; }},
      {"confirmations",
       [](P& u, int k) { u.Confirmer = k != 0; },
       1,
       {2},
       [](const P& u) { return u.Confirmer; }},
      {"base name printed",
       [](P& u, int k) { u.ImprimerNomBase = k != 0; },
       1,
       {0x80},
       [](const P& u) { return !u.ImprimerNomBase; }},
      {"a list shown expanded",
       [](P& u, int k) { u.ListesDeveloppees[2] = k ? 1 : 0; },
       1,
       {5},
       [](const P& u) { return u.ListesDeveloppees[2] == 0; }},
      {"a period of the absence statistics",
       [](P& u, int k) { u.PeriodesStatistiquesAbsences[1] = k ? 46000.25 : 1.0; }, 8, octetsNan,
       [periode](const P& u) { return u.PeriodesStatistiquesAbsences[1] == periode; }},
      {"calculation options",
       [](P& u, int k) { u.OptionsCalcul[0] = k ? 2 : 0; },
       1,
       {1},
       [](const P& u) { return u.OptionsCalcul == std::array<std::uint8_t, 4>{}; }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The field's bytes: where the files of its two values differ.
    P u = Personnalises();
    c.Donner(u, 0);
    W::Parametres() = u;
    const ContenuCfg a = Ecrire();
    c.Donner(u, 1);
    W::Parametres() = u;
    ContenuCfg f = Ecrire();
    ASSERT_EQ(a.size(), f.size());
    std::size_t dernier = f.size();
    for (std::size_t i = 0; i < f.size(); ++i)
      if (a[i] != f[i]) dernier = i;
    ASSERT_LT(dernier, f.size());
    const std::size_t debut = dernier + 1 - c.Largeur;
    for (std::size_t i = 0; i < c.Largeur; ++i) f[debut + i] = static_cast<char>(c.Mauvais[i]);
    W::Parametres() = Personnalises();
    EXPECT_TRUE(Lire(f));
    EXPECT_TRUE(c.ParDefaut(W::Parametres()));
    // The rows after it are read.
    EXPECT_EQ(W::Parametres().PonderationServices, 0);
  }
}

TEST_F(ParametresUtilisateur, OlderFilesAreReadInTheirOwnLayout) {
  // Version 11.5: no 51-byte display block (4 bytes instead), six 32-bit
  // masks, no window block and no calculation options.
  CfgFaitMain v115;
  v115.Version(11, 5, 0, 0).Debut().Bloc(24).Bloc(4).Milieu().Rencontres(true);
  v115.Elements();
  EXPECT_TRUE(Lire(v115.o));
  EXPECT_TRUE(W::Parametres().NePasDeplacerVerrouilles);
  EXPECT_FALSE(W::Parametres().Confirmer);
  EXPECT_EQ(W::Parametres().GrilleRencontres[83], 5);
  EXPECT_TRUE(W::Parametres().ImprimerNomBase);
  EXPECT_EQ(W::Parametres().PonderationServices, 1);
  // Version 12.0.1: the window block, not the calculation options.
  CfgFaitMain v1201;
  v1201.Version(12, 0, 1, 0).Debut().Bloc(42).Bloc(51).Milieu().Rencontres(true);
  v1201.Elements().Bloc(1, 1).Bloc(4, 100).Bloc(4, 0).Bloc(1, 3);
  EXPECT_TRUE(Lire(v1201.o));
  EXPECT_EQ(W::Parametres().LargeurCoherence, 0);
  EXPECT_EQ(W::Parametres().HauteurCoherence, 0x64646464);
  EXPECT_EQ(W::Parametres().EtapesCoherence, 3);
  EXPECT_TRUE(W::Parametres().MatieresDeLaClasseSeulement);
  // Version 10.0.1.1: three ignored bytes, five masks, no meetings grid, and
  // the automatic save read into the base's parameters.
  CfgFaitMain v10;
  v10.Version(10, 0, 1, 1).Debut().Bloc(1).Bloc(1).Bloc(1).Bloc(20).Bloc(4).Milieu();
  v10.Rencontres(false).Bloc(std::string("\0\0\x07\0", 4)).Elements();
  EXPECT_TRUE(Lire(v10.o));
  EXPECT_EQ(W::Parametres().GrilleRencontres[83], 0);
  EXPECT_TRUE(W::Parametres().ImprimerNomBase);
  EXPECT_EQ(WinPreference::InfosBaseCourante().SauvegardeAutomatique, 0);
  EXPECT_EQ(WinPreference::InfosBaseCourante().DelaiSauvegarde, 7);
  // Cut before that block: the automatic save takes 1 and 2.
  Lire(v10.o.substr(0, v10.o.size() - 80));
  EXPECT_EQ(WinPreference::InfosBaseCourante().SauvegardeAutomatique, 1);
  EXPECT_EQ(WinPreference::InfosBaseCourante().DelaiSauvegarde, 2);
}

TEST_F(ParametresUtilisateur, ElementsNotListedAreExtractedAndListedOnesKeepTheirFlag) {
  ASSERT_TRUE(WinGroupe::Unite().AllerA(e_.soutien));
  W::Services.DefinirExtraction("GROUPE", false);
  ASSERT_TRUE(WinClasse::Unite().AllerA(e_.c6A));
  W::Services.DefinirExtraction("CLASSE", false);
  const ContenuCfg o = Ecrire();
  // A class made after the file was written; a class of the file gone.
  ASSERT_TRUE(WinClasse::CreerClasse("4C"));
  const std::uint32_t c4C = WinClasse::Unite().NumeroCourant();
  W::Services.DefinirExtraction("CLASSE", false);
  ASSERT_TRUE(WinClasse::Unite().AllerA(e_.c5B));
  W::Services.DefinirExtraction("CLASSE", false);
  ASSERT_TRUE(WinClasse::Unite().Supprimer(e_.c5B, false));
  EXPECT_TRUE(Lire(o));
  EXPECT_FALSE(Extraite(e_.c6A));
  EXPECT_TRUE(Extraite(c4C));
  EXPECT_FALSE(ExtraitGroupe(e_.soutien));
  EXPECT_TRUE(ExtraitGroupe(e_.euro));
}

// The lists never extract the undesignated teacher: neither "extract
// everything", nor a flag given to it, nor a file read back marks it, so
// that the teachers' table keeps passing its check.
TEST_F(ParametresUtilisateur, TheUndesignatedTeacherIsNeverExtracted) {
  const auto extrait = [] {
    return WinProfesseur::AllerAuProfesseurNonDesigne() &&
           WinProfesseur::Unite().Tampon()->EstExtrait;
  };
  W::Services.ExtraireTout("PROFESSEUR");
  EXPECT_FALSE(extrait());
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseurNonDesigne());
  W::Services.DefinirExtraction("PROFESSEUR", true);
  EXPECT_FALSE(extrait());
  EXPECT_TRUE(WinProfesseur::Unite().VerifierTable(false, false));
  const ContenuCfg o = Ecrire();
  EXPECT_TRUE(Lire(o));
  EXPECT_FALSE(extrait());
  EXPECT_TRUE(WinProfesseur::Unite().VerifierTable(false, false));
}

TEST_F(ParametresUtilisateur, CoursesKeepTheirSavedByteAndCouncilSessionsTakeNoFlag) {
  ASSERT_TRUE(WinCours::CreerCours(WinCours::Enseignement, WinMatiere::NumeroMatiereParDefaut(),
                                   ArticleDe("PONDERATION", 6)));
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  WinCours::Unite().Tampon()->Familles = 0x05;
  WinCours::Unite().Tampon()->EstExtrait = false;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  ASSERT_TRUE(WinCours::CreerCours(WinCours::ConseilDeClasse, WinMatiere::NumeroMatiereParDefaut(),
                                   ArticleDe("PONDERATION", 6)));
  const std::uint32_t conseil = WinCours::Unite().NumeroCourant();
  WinCours::Unite().Tampon()->EstExtrait = false;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  const ContenuCfg o = Ecrire();
  ASSERT_TRUE(WinCours::Unite().AllerA(cours));
  WinCours::Unite().Tampon()->Familles = 0;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  EXPECT_TRUE(Lire(o));
  EXPECT_FALSE(WinCours::Unite().Valeur(cours, &TCours::EstExtrait));
  EXPECT_EQ(WinCours::Unite().Valeur(cours, &TCours::Familles), 0x05);
  // A council session is not a teaching course: every course extracted first,
  // and its entry passed over.
  EXPECT_TRUE(WinCours::Unite().Valeur(conseil, &TCours::EstExtrait));
}

// Through the opening of bases: the hooks that the unit installed.
class FichierDeParametres : public SurEcoleDeTest {
 protected:
  void SetUp() override {
    SurEcoleDeTest::SetUp();
    NetBases::DefinirNomFichier(Fichier("Lycee.ZEM"));
  }
  void TearDown() override {
    W::Parametres() = avant_;
    NetBases::Initialiser();
    SurEcoleDeTest::TearDown();
  }
  TParametresUtilisateur avant_ = W::Parametres();
};

TEST_F(FichierDeParametres, AShortOrCorruptFileGivesDefaultsAndAMessage) {
  W::Parametres().EtatPoseManuelle = 1;
  W::Parametres().PonderationServices = 0;
  NetConne::EcrireConfigurationBase();
  const std::vector<std::uint8_t> entier = LireOctets(Fichier("Lycee.CFG"));
  NetConne::LireConfigurationBase();
  EXPECT_TRUE(reponses_.MessagesAffiches().empty());
  EXPECT_EQ(W::Parametres().PonderationServices, 0);

  EcrireOctets(Fichier("Lycee.CFG"), std::vector<std::uint8_t>(entier.begin(), entier.end() - 3));
  reponses_.Repondre(mrOk);
  NetConne::LireConfigurationBase();
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_NE(reponses_.MessagesAffiches()[0].Texte.find("Lycee.CFG"), std::string::npos);
  EXPECT_EQ(W::Parametres().EtatPoseManuelle, 1);
  EXPECT_EQ(W::Parametres().PonderationServices, 1);
  // No file at all: the defaults, said to nobody.
  FluxFichier::Supprimer(Fichier("Lycee.CFG"));
  NetConne::LireConfigurationBase();
  EXPECT_EQ(W::Parametres().EtatPoseManuelle, 3);
  EXPECT_EQ(reponses_.MessagesAffiches().size(), 1u);
}

TEST_F(FichierDeParametres, AFailedWriteKeepsThePreviousFileWhole) {
  W::Parametres().EtatPoseManuelle = 1;
  NetConne::EcrireConfigurationBase();
  const std::vector<std::uint8_t> ancien = LireOctets(Fichier("Lycee.CFG"));
  W::Parametres().EtatPoseManuelle = 2;
  reponses_.ReponseParDefaut(mrOk);
  for (int k = 1;; ++k) {
    int vus = 0;
    FluxFichier::DefinirInjecteur([&](FluxFichier::TOperation op, const std::string&) {
      return op == FluxFichier::TOperation::Ecriture && ++vus == k ? ENOSPC : 0;
    });
    NetConne::EcrireConfigurationBase();
    FluxFichier::DefinirInjecteur(nullptr);
    if (vus < k) break;
    EXPECT_EQ(LireOctets(Fichier("Lycee.CFG")), ancien) << k;
    NetConne::LireConfigurationBase();
    EXPECT_EQ(W::Parametres().EtatPoseManuelle, 1);
    W::Parametres().EtatPoseManuelle = 2;
  }
  NetConne::LireConfigurationBase();
  EXPECT_EQ(W::Parametres().EtatPoseManuelle, 2);
}

}  // namespace
}  // namespace zem::tests
