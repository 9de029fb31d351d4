// The report of a build from the national file over files the tests write:
// the lines each file gives, in order, and the window's height following
// them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/stsweb/FicRapportSTSWEB.h"
#include "exchange/stsweb/FichierSTS.h"
#include "support/ApplicationEcrans.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

const char* const Uaj =
    "<UAJ CODE=\"0690001A\"><DENOM_PRINC>LYCEE</DENOM_PRINC><DENOM_COMPL>DU PARC</DENOM_COMPL>"
    "<STATUT>PUBLIC</STATUT></UAJ>";
const char* const Matieres =
    "<MATIERES><MATIERE CODE=\"061300\"><CODE_GESTION>MATHS</CODE_GESTION></MATIERE>"
    "<MATIERE CODE=\"020100\"><CODE_GESTION>FRANC</CODE_GESTION></MATIERE></MATIERES>";
const char* const Modalites = "<MODS_COURS><MOD_COURS CODE=\"CG\"/></MODS_COURS>";
const char* const Civilites =
    "<CIVILITES><CIVILITE CODE=\"1\"><LIBELLE_COURT>M.</LIBELLE_COURT></CIVILITE></CIVILITES>";
// Two teachers and an individual of another function.
const char* const Individus =
    "<INDIVIDUS><INDIVIDU TYPE=\"local\" ID=\"1\" NOM_USAGE=\"PROF1\"/>"
    "<INDIVIDU TYPE=\"epp\" ID=\"2\" NOM_USAGE=\"PROF2\" FONCTION=\"ENS\"/>"
    "<INDIVIDU TYPE=\"epp\" ID=\"3\" NOM_USAGE=\"DOC\" FONCTION=\"DOC\"/></INDIVIDUS>";
// Neither counts as a teacher: DOC has another function and SANS, of type epp, has none. PROF1
// above has no function either but is of type local, and is counted.
const char* const NonEnseignants =
    "<INDIVIDUS><INDIVIDU TYPE=\"epp\" ID=\"3\" NOM_USAGE=\"DOC\" FONCTION=\"DOC\"/>"
    "<INDIVIDU TYPE=\"epp\" ID=\"4\" NOM_USAGE=\"SANS\"/></INDIVIDUS>";
const char* const Service =
    "<SERVICES><SERVICE CODE_MATIERE=\"061300\" CODE_MOD_COURS=\"CG\">"
    "<HEURES_STRUCTURE>3</HEURES_STRUCTURE></SERVICE></SERVICES>";

// Both forms give two classes; the service inside 6A is what turns the line "2 classes" into "2
// classes et leurs services". The text starts as a std::string because two C strings cannot be
// joined with +.
std::string Divisions(bool avecService) {
  return std::string("<DIVISIONS><DIVISION CODE=\"6A\">") + (avecService ? Service : "") +
         "</DIVISION><DIVISION CODE=\"6B\"/></DIVISIONS>";
}

const std::string Groupes = std::string(
                                "<GROUPES><GROUPE CODE=\"LATIN\"><DIVISIONS_APPARTENANCE>"
                                "<DIVISION_APPARTENANCE CODE=\"6A\"/></DIVISIONS_APPARTENANCE>") +
                            Service + "</GROUPE></GROUPES>";

// Expected in every report, even when no complementary data follows it.
const std::string Entete = "Les données complémentaires :";

class RapportSTSWEB : public FichierSTS {
 protected:
  // The report's lines over the run that read the file.
  std::vector<std::string> Lignes(TFicheRapportSTSWEB& f) {
    // The lines are made when the window is shown, from the run it was given, so the run is set
    // before show and the labels are read after it.
    f.ImportExport = ie_.get();
    f.show();
    std::vector<std::string> lignes;
    for (QLabel* l : f.Lignes()) lignes.push_back(DepuisQString(l->text()));
    return lignes;
  }
};

TEST_F(RapportSTSWEB, EachKindReadGivesItsLine) {
  struct Cas {
    const char* nom;
    std::string parametres, nomenclatures, structure;
    std::vector<std::string> lignes;
  } const cas[] = {
      {"a whole file",
       Uaj,
       std::string(Matieres) + Modalites + Civilites,
       std::string(Individus) + Divisions(true),
       {"L'établissement", "2 matières", "2 professeurs", "2 classes et leurs services", Entete,
        "  - les civilités", "  - les modalités de cours"}},
      {"no individual a teacher, no service",
       "",
       Matieres,
       std::string(NonEnseignants) + Divisions(false),
       {"2 matières", "2 classes", Entete}},
      // The services of a group are no services of the classes.
      {"a group's service only", "", Modalites, Divisions(false) + Groupes,
       {"2 classes", Entete, "  - les modalités de cours"}},
      {"nothing but the heading", "", "", "", {Entete}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_EQ(Lire(1, Ecrire(c.parametres, c.nomenclatures, c.structure)), nullptr);
    TFicheRapportSTSWEB f;
    // The whole list is compared, so a missing line, an extra one or a wrong order all fail. The
    // order is the report's own: the first case gives the course modalities before the civilities,
    // and the report lists them the other way round.
    EXPECT_EQ(Lignes(f), c.lignes);
    EXPECT_EQ(f.Caption(), "Rapport de construction");
    EXPECT_EQ(DepuisQString(f.LabelTitre->text()),
              "A l'issue de la construction à partir de SCONET, ZEM a récupéré les données "
              "suivantes :");
    // The heading and the first lines in bold, the indented ones not.
    for (QLabel* l : f.Lignes())
      EXPECT_EQ(l->font().bold(), !DepuisQString(l->text()).starts_with("  - "));
  }
}

TEST_F(RapportSTSWEB, TheHeightFollowsTheLinesShown) {
  ASSERT_EQ(Lire(1, Ecrire("", "", "")), nullptr);
  TFicheRapportSTSWEB seul;
  ASSERT_EQ(Lignes(seul).size(), 1u);
  // The first window has already been shown, so its lines and height come from the empty file and
  // stay available for the comparison of heights below.
  ASSERT_EQ(Lire(1, Ecrire(Uaj, std::string(Matieres) + Modalites + Civilites,
                           std::string(Individus) + Divisions(true))),
            nullptr);
  TFicheRapportSTSWEB complet;
  // Seven lines: the establishment, the subjects, the teachers, the classes, the heading and two
  // indented ones.
  ASSERT_EQ(Lignes(complet).size(), 7u);
  // Each line stands below the one before, the button below the last.
  int bas = complet.LabelTitre->geometry().bottom();
  for (QLabel* l : complet.Lignes()) {
    // In Qt the bottom of a rectangle is its last row of pixels, so lines that just touch pass:
    // one at 10 with a height of 20 has its bottom at 29, and the next may start at 30.
    EXPECT_GT(l->y(), bas);
    bas = l->geometry().bottom();
  }
  EXPECT_GT(complet.BtnFermer->y(), bas);
  EXPECT_EQ(complet.Client()->height(), complet.PositionLigne + complet.BtnFermer->height() + 5);
  EXPECT_GT(complet.Client()->height(), seul.Client()->height());
  // Shown again, the window is made again rather than grown.
  const int hauteur = complet.Client()->height();
  complet.hide();
  complet.show();
  // Lines added to those of the first showing would make 14 here.
  EXPECT_EQ(complet.Lignes().size(), 7u);
  EXPECT_EQ(complet.Client()->height(), hauteur);
}

TEST_F(RapportSTSWEB, ASuccessfulBuildShowsTheReportWhileItsTablesAreOpen) {
  ASSERT_TRUE(ImportExport::Services.AfficherRapport);
  ASSERT_EQ(Lire(1, Ecrire(Uaj, Matieres, "")), nullptr);
  std::vector<std::string> lignes;
  // The answer is set up before the report is asked for, because AfficherRapport returns only once
  // its modal window is closed. The texts are copied out while the window is open, and the click
  // on BtnFermer then lets the call return.
  SurFenetreModale([&lignes](QWidget* w) {
    auto* f = qobject_cast<TFicheRapportSTSWEB*>(w);
    ASSERT_NE(f, nullptr);
    for (QLabel* l : f->Lignes()) lignes.push_back(DepuisQString(l->text()));
    f->BtnFermer->click();
  });
  ImportExport::Services.AfficherRapport(*ie_);
  EXPECT_EQ(lignes, (std::vector<std::string>{"L'établissement", "2 matières", Entete}));
}

}  // namespace
}  // namespace zem::tests
