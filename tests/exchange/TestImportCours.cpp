// The rows of courses: what a file of rows makes of courses, their links,
// precisions, place and state; what the check pass tells of their cells;
// and the message that ends the import.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "BaseImport.h"
#include "exchange/text/WinExpor.h"
#include "exchange/text/WinImpor.h"
#include "exchange/text/WinImportExport.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationClasseMatiere.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "store/Xi.h"

namespace zem::tests {
namespace {

using namespace WinImpor;
namespace RCR = WinRelationCoursRessource;

// The import indexes of the course fields.
namespace champ {
enum : int {
  Numero = 1, Duree, Frequence, Profs, CodeMatiere, Matiere, Classes, Salles, Discipline,
  Alternance, Modalite, CoEnseignement, Ponderation, Repartition, Jour, Heure,
};
}  // namespace champ
const std::vector<int> ColonnesCours = {champ::Numero,   champ::Duree,  champ::Frequence,
                                        champ::Profs,    champ::Matiere, champ::Classes,
                                        champ::Salles,   champ::CoEnseignement,
                                        champ::Jour,     champ::Heure,   champ::Alternance};

std::string NomDeRessource(std::uint8_t genre, std::uint32_t n) {
  switch (genre) {
    case RCR::Professeur: return WinProfesseur::Unite().Valeur(n, &TProfesseur::Nom);
    case RCR::Groupe: return WinGroupe::Unite().Valeur(n, &TGroupe::Nom);
    case RCR::Classe: return WinClasse::Unite().Valeur(n, &TClasse::Nom);
    case RCR::PartieDeClasse:
      return WinPartieDeClasse::Unite().Valeur(n, &TPartieDeClasse::Nom);
    default: return WinSalle::Unite().Valeur(n, &TSalle::Nom);
  }
}

class ImportCours : public SurNouvelleBase {
 protected:
  void SetUp() override {
    SurNouvelleBase::SetUp();
    // The places of the day start at 08h00, one place every 60 / places
    // per hour minutes.
    const TypeGeometrieGrille& g = WinPreference::DimensionsGrille(NetBase::BaseCourante);
    auto& horaires = WinOuverture::DonneesBases[0].Horaires1;
    horaires.assign(static_cast<std::size_t>(g.PlacesParJour) + 1, THorairePlace{});
    for (std::int32_t p = 0; p <= g.PlacesParJour; ++p) {
      const std::int32_t minutes = 8 * 60 + p * 60 / g.PlacesParHeure;
      horaires[static_cast<std::size_t>(p)].Heure =
          Format("%.2dh%.2d", minutes / 60, minutes % 60);
    }
    parJour_ = g.PlacesParJour;
    // The weeks of the school year, as the year's settings give them.
    TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    if (infos.SemainesAnnee.Vide()) infos.SemainesAnnee = WinDomaine::SemainesAnneeScolaire();
    WinDomaine::CalculerSemainesDeLAnnee();
    parHeure_ = g.PlacesParHeure;
  }
  void TearDown() override {
    EXPECT_EQ(TablesIncorrectesImport(), std::vector<std::string>{});
    SurNouvelleBase::TearDown();
  }

  // Each course in record order: its subject and duration (hours), its links
  // ("genre:name", sorted; a resource linked twice shows twice), its
  // precisions ("teacher>resource"), and its place and state.
  std::vector<std::string> Cours() const {
    std::vector<std::string> v;
    WinCours::ParcourirCours(0, [&] {
      const TCours c = *WinCours::Unite().Tampon();
      const std::uint32_t n = WinCours::Unite().NumeroCourant();
      std::vector<std::string> liens, precisions;
      RCR::ParcourirRelations(0, [&] {
        const TRelationCoursRessource& r = *RCR::Unite().Tampon();
        if (r.Cours == n)
          liens.push_back(std::to_string(r.GenreRessource) + ":" +
                          NomDeRessource(r.GenreRessource, r.Ressource));
        return false;
      });
      WinPrecision::ParcourirPrecisions(0, [&] {
        const TPrecision& p = *WinPrecision::Unite().Tampon();
        if (p.Cours == n)
          precisions.push_back(NomDeRessource(RCR::Professeur, p.Professeur) + ">" +
                               NomDeRessource(p.GenreRessource, p.Ressource));
        return false;
      });
      std::sort(liens.begin(), liens.end());
      std::sort(precisions.begin(), precisions.end());
      const std::int32_t minutes = c.Duree * 60 / parHeure_;
      std::string s = WinMatiere::Unite().Valeur(c.Matiere, &TMatiere::Libelle) + " " +
                      Format("%dh%.2d", minutes / 60, minutes % 60) + " |";
      for (const std::string& l : liens) s += " " + l;
      s += " |";
      for (const std::string& p : precisions) s += " " + p;
      s += " | ";
      s += c.Place == WinCours::PlaceNonPlace() ? std::string("-")
                                                : std::to_string(c.Place);
      s += c.Etat == WinCours::Pose ? " posé" : c.Etat == WinCours::NonPlace ? " non placé" : " ?";
      v.push_back(s);
      return false;
    });
    return v;
  }

  // The import pass of the genre the file's check pass made, the file read
  // again.
  void ImporterEncore(const std::string& fichier) {
    TZemFichierImport lecteur;
    lecteur.DefinirNomFichier(Fichier(fichier));
    lecteur.DefinirSeparateur(";");
    ASSERT_EQ(WinImpor::Importer(lecteur, *genre_, false, 0,
                                 static_cast<std::int32_t>(ColonnesCours.size())),
              0);
  }

  // The start time of a place of the day.
  std::string HeureDe(std::int32_t place) const {
    const std::int32_t minutes = 8 * 60 + place * 60 / parHeure_;
    return Format("%.2dh%.2d", minutes / 60, minutes % 60);
  }

  std::int32_t parJour_ = 0, parHeure_ = 1;
};

TEST_F(ImportCours, RowsMakeCoursesWithTheirLinksPrecisionsAndPlace) {
  struct Cas {
    const char* nom;
    std::string fichier;
    std::vector<std::string> cours;
  };
  const std::string derniere = HeureDe(parJour_ - 1);
  // Columns: number; duration; frequency; teachers; subject; classes;
  // rooms; co-teaching; day; start time; alternation.
  const Cas cas[] = {
      {"one row", "1;2;;DUPONT;Maths;4A;S1;;;\n", {"Maths 2h00 | 0:DUPONT 2:4A 4:S1 | | - non placé"}},
      {"rows 1, 1 and 2 make two courses; what only one teacher's row names is his",
       "1;1;;DUPONT;Maths;4A;S1;;;\n1;1;;MARTIN;Maths;4B;S2;;;\n2;1;;DURAND;Français;4A;;;;\n",
       {"Maths 1h00 | 0:DUPONT 0:MARTIN 2:4A 2:4B 4:S1 4:S2 | DUPONT>4A DUPONT>S1 MARTIN>4B "
        "MARTIN>S2 | - non placé",
        "Français 1h00 | 0:DURAND 2:4A | | - non placé"}},
      {"what every teacher's row names, or a row without teacher, is the whole course's",
       "1;1;;DUPONT;Maths;4A+4B;;;;\n1;1;;MARTIN;Maths;4A;;;;\n1;1;;;Maths;;S1;;;\n",
       {"Maths 1h00 | 0:DUPONT 0:MARTIN 2:4A 2:4B 4:S1 | DUPONT>4B | - non placé"}},
      {"without a number each row is its own course",
       ";1;;DUPONT;Maths;4A;;;;\n;1;;DUPONT;Maths;4A;;;;\n",
       {"Maths 1h00 | 0:DUPONT 2:4A | | - non placé", "Maths 1h00 | 0:DUPONT 2:4A | | - non placé"}},
      {"a group in braces is made of its components, linked with them",
       "1;1;;DUPONT;Allemand;LV2{4A+4B};;;;\n",
       {"Allemand 1h00 | 0:DUPONT 1:LV2 2:4A 2:4B | | - non placé"}},
      {"a part, and a class named alone and in a group: one link",
       "1;1;;DUPONT;Anglais;<4A> <Langues> Anglais+4B+LV{4B};;;;\n",
       {"Anglais 1h00 | 0:DUPONT 1:LV 2:4B 3:Anglais | | - non placé"}},
      {"a class takes the place of its part that a group in the same row brought",
       "1;1;;DUPONT;Anglais;4B+LV{4A+<4B> <Langues> Anglais};;;;\n",
       {"Anglais 1h00 | 0:DUPONT 1:LV 2:4A 2:4B | | - non placé"}},
      {"a class takes the place of its part that another row brought",
       "1;1;;DUPONT;Anglais;LV{4A+<4B> <Langues> Anglais};;;;\n1;1;;MARTIN;Anglais;4B;;;;\n",
       {"Anglais 1h00 | 0:DUPONT 0:MARTIN 1:LV 2:4A 2:4B | DUPONT>4A DUPONT>4B DUPONT>LV MARTIN>4B | "
        "- non placé"}},
      {"of two groups sharing a student, the first made stays, the other is taken off",
       "1;1;;DUPONT;Anglais;LV{4A+<4B> <Langues> Anglais};;;;\n"
       "1;1;;MARTIN;Anglais;LV2{4A+<4B> <Langues> Anglais};;;;\n",
       {"Anglais 1h00 | 0:DUPONT 0:MARTIN 1:LV 2:4A 3:Anglais | | - non placé"}},
      {"a group made before, named with fewer components, brings all of its own",
       "1;1;;DUPONT;Anglais;LV{4A+4B};;;;\n2;1;;MARTIN;Anglais;LV{4A};;;;\n",
       {"Anglais 1h00 | 0:DUPONT 1:LV 2:4A 2:4B | | - non placé",
        "Anglais 1h00 | 0:MARTIN 1:LV 2:4A 2:4B | | - non placé"}},
      {"a group made before, named with a part of one of its classes, brings the class instead",
       "1;1;;DUPONT;Anglais;LV{4A+4B};;;;\n2;1;;MARTIN;Anglais;LV{<4B> <Langues> Anglais};;;;\n",
       {"Anglais 1h00 | 0:DUPONT 1:LV 2:4A 2:4B | | - non placé",
        "Anglais 1h00 | 0:MARTIN 1:LV 2:4A 2:4B | | - non placé"}},
      {"a group made before, named alone, brings its components that another course holds",
       "1;1;;DUPONT;Anglais;LV{4A+4B};;;;\n2;1;;MARTIN;Anglais;LV;;;;\n",
       {"Anglais 1h00 | 0:DUPONT 1:LV 2:4A 2:4B | | - non placé",
        "Anglais 1h00 | 0:MARTIN 1:LV 2:4A 2:4B | | - non placé"}},
      {"a group made before, named with its last component, brings the first",
       "1;1;;DUPONT;Anglais;LV{4A+4B};;;;\n2;1;;MARTIN;Anglais;LV{4B};;;;\n",
       {"Anglais 1h00 | 0:DUPONT 1:LV 2:4A 2:4B | | - non placé",
        "Anglais 1h00 | 0:MARTIN 1:LV 2:4A 2:4B | | - non placé"}},
      {"a group made before, named without its middle component, brings it",
       "1;1;;DUPONT;Anglais;LV{4A+4B+4C};;;;\n2;1;;MARTIN;Anglais;LV{4A+4C};;;;\n",
       {"Anglais 1h00 | 0:DUPONT 1:LV 2:4A 2:4B 2:4C | | - non placé",
        "Anglais 1h00 | 0:MARTIN 1:LV 2:4A 2:4B 2:4C | | - non placé"}},
      {"a group made before, of a part and a class, brings the part",
       "1;1;;DUPONT;Anglais;LV{<4A> <Langues> Anglais+4B};;;;\n2;1;;MARTIN;Anglais;LV{4B};;;;\n",
       {"Anglais 1h00 | 0:DUPONT 1:LV 2:4B 3:Anglais | | - non placé",
        "Anglais 1h00 | 0:MARTIN 1:LV 2:4B 3:Anglais | | - non placé"}},
      {"a group made before whose components the course holds, one through another row, one "
       "through its class, brings nothing",
       "1;1;;DUPONT;Anglais;LV{<4A> <Langues> Anglais+4B};;;;\n"
       "2;1;;MARTIN;Anglais;4A+LV;;;;\n2;1;;;Anglais;4B;;;;\n",
       {"Anglais 1h00 | 0:DUPONT 1:LV 2:4B 3:Anglais | | - non placé",
        "Anglais 1h00 | 0:MARTIN 1:LV 2:4A 2:4B | | - non placé"}},
      {"a teacher of one occurrence on two rows: one link",
       "1;1;;DUPONT;Maths;4A;;;;\n1;1;;DUPONT;Maths;4B;S1;;;\n",
       {"Maths 1h00 | 0:DUPONT 2:4A 2:4B 4:S1 | | - non placé"}},
      {"a day and a start time place the course; a later row without them leaves it",
       "1;2;;DUPONT;Maths;4A;;;Mardi;" + HeureDe(parHeure_) + "\n1;2;;MARTIN;Maths;4A;;;;\n",
       {"Maths 2h00 | 0:DUPONT 0:MARTIN 2:4A | | " + std::to_string(parJour_ + parHeure_) +
        " posé"}},
      {"a new alternation is made without weeks: its periods have none",
       "1;1;H;DUPONT;Maths;4A;;;;;A\n1;1;H;MARTIN;Maths;4A;;;;;Q1(18/36)\n",
       {"Maths 1h00 | 0:DUPONT 0:MARTIN 2:4A | | - non placé"}},
      {"a fortnight course is not placed", "1;1;Q1;DUPONT;Maths;4A;;;lundi;08h00\n",
       {"Maths 1h00 | 0:DUPONT 2:4A | | - non placé"}},
      {"a course crossing the day's end is not placed",
       "1;2;;DUPONT;Maths;4A;;;lundi;" + derniere + "\n",
       {"Maths 2h00 | 0:DUPONT 2:4A | | - non placé"}},
      {"a non-worked day leaves the course not placed", "1;1;;DUPONT;Maths;4A;;;Dimanche;08h00\n",
       {"Maths 1h00 | 0:DUPONT 2:4A | | - non placé"}},
      {"rows without subject label or resources, or with a malformed brace, make nothing",
       ";1;;DUPONT;;4A;;;;\n;1;;;Maths;;;;;\n;1;;DUPONT;Maths;LV2{4A;;;;\n"
       ";1;;DUPONT;Maths;LV2{4A}x;;;;\n;1;;DUPONT;Maths;4A}+4B;;;;\n",
       {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_EQ(Importer(TdCours, c.fichier, ColonnesCours), 0);
    EXPECT_EQ(Cours(), c.cours);
    EXPECT_EQ(WinClasse::AllerALaClasseDeNom("4A}"), false);
    EXPECT_TRUE(RCR::VerifierTableRelationCoursRessource(false, false));
    TearDown();
    SetUp();
  }
}

// A file written from the import's layout gives courses that the export's
// courses list writes again in the import's columns: those rows, imported
// into a new base, give the same courses, links and places.
TEST_F(ImportCours, TheExportsRowsOfImportedCoursesAreImportedBackTheSame) {
  const std::string fichier = "1;2;;DUPONT;Maths;4A+4B;S1;;;;\n2;1;;DURAND;Français;4A;;;Mardi;" +
                              HeureDe(parHeure_) + ";\n3;1;;DUPONT+MARTIN;Anglais;4B;S2;1;;;\n";
  ASSERT_EQ(Importer(TdCours, fichier, ColonnesCours), 0);
  const std::vector<std::string> lus = Cours();
  ASSERT_EQ(lus.size(), 3u);
  std::vector<std::uint32_t> cours;
  WinCours::ParcourirCours(0, [&] {
    cours.push_back(WinCours::Unite().NumeroCourant());
    return false;
  });
  auto& p = WinImportExport::ParametresImportExport();
  p.SeparateurRessources = "+";
  p.TypeFichier = 2;
  p.NomsComplets = 0;
  p.CoursDeployes = 0;
  const TypeDomaineHebdomadaire semaines = WinExpor::SemainesExport;
  WinExpor::SemainesExport = WinDomaine::SemainesDeLAnnee;
  const std::vector<std::string> lignes =
      ExporterCours(std::vector<std::int16_t>(ColonnesCours.begin(), ColonnesCours.end()), cours);
  WinExpor::SemainesExport = semaines;
  std::string ecrit;
  for (const std::string& l : lignes) ecrit += l + "\n";
  TearDown();
  SetUp();
  ASSERT_EQ(Importer(TdCours, ecrit, ColonnesCours), 0) << ecrit;
  EXPECT_EQ(Cours(), lus) << ecrit;
}

// Each run reads its rows with the settings as they stand at its start:
// after the check pass, the hours of the day change, and the import pass of
// the same genre places the row at the hour's new place.
TEST_F(ImportCours, EachRunReadsTheSettingsAsTheyStandAtItsStart) {
  const std::string fichier = "1;1;;DUPONT;Maths;4A;;;Mardi;" + HeureDe(parHeure_) + "\n";
  ASSERT_EQ(Importer(TdCours, fichier, ColonnesCours, true), 0);
  ASSERT_TRUE(genre_);
  // The row's time is now the day's first place's.
  auto& horaires = WinOuverture::DonneesBases[0].Horaires1;
  std::swap(horaires[0].Heure, horaires[static_cast<std::size_t>(parHeure_)].Heure);
  ASSERT_NO_FATAL_FAILURE(ImporterEncore(fichier));
  EXPECT_EQ(Cours(), std::vector<std::string>{"Maths 1h00 | 0:DUPONT 2:4A | | " +
                                              std::to_string(parJour_) + " posé"});
}

// The classes a cell's reading found are those of the base as it stood
// then: after the check pass, the class of the name is deleted and another
// one takes its number, and the import pass links the class of that name,
// alone or among a group's components.
TEST_F(ImportCours, TheClassesOfACellAreThoseOfTheBaseAsItStandsAtTheLink) {
  const std::string fichier = "1;1;;DUPONT;Maths;4A+LV{4A};;;;\n";
  ASSERT_TRUE(WinClasse::CreerClasse("4A"));
  const std::uint32_t ancienne = WinClasse::Unite().NumeroCourant();
  ASSERT_EQ(Importer(TdCours, fichier, ColonnesCours, true), 0);
  ASSERT_TRUE(genre_);
  ASSERT_TRUE(WinClasse::AllerALaClasseDeNom("4A"));
  ASSERT_TRUE(WinClasse::SupprimerClasseCourante(false));
  ASSERT_TRUE(WinClasse::CreerClasse("4B"));
  ASSERT_EQ(WinClasse::Unite().NumeroCourant(), ancienne);
  ASSERT_TRUE(WinClasse::CreerClasse("4A"));
  ASSERT_NO_FATAL_FAILURE(ImporterEncore(fichier));
  EXPECT_EQ(Cours(), std::vector<std::string>{"Maths 1h00 | 0:DUPONT 1:LV 2:4A | | - non placé"});
}

TEST_F(ImportCours, APlainNameIsTheClassOrElseTheGroupOrPartOfThatName) {
  ASSERT_EQ(Importer(TdGroupes, "1;Euro\n1.1;<4A> <Demi> G1\n", {1, 2}), 0);
  ASSERT_EQ(Importer(TdCours, "1;1;;DUPONT;Maths;Euro+G1+5C;;;;\n", ColonnesCours, true), 0);
  // The check pass says which name makes a class.
  const auto cellule = CelluleImport(1, 6);
  ASSERT_TRUE(cellule);
  EXPECT_TRUE(cellule->EnErreur);
  EXPECT_EQ(cellule->Message.str(),
            Traduction::Traduire("WinImportErreurValeurGardee") + "\r\n" +
                Traduction::Traduire("WinImportErreurClasseCreee"));
  const std::int32_t classes = static_cast<std::int32_t>(WinClasse::NombreDeClasses());
  ASSERT_EQ(Importer(TdCours, "1;1;;DUPONT;Maths;Euro+G1+5C;;;;\n", ColonnesCours), 0);
  EXPECT_EQ(Cours(), std::vector<std::string>{"Maths 1h00 | 0:DUPONT 1:Euro 2:5C 3:G1 | | - non placé"});
  EXPECT_EQ(static_cast<std::int32_t>(WinClasse::NombreDeClasses()), classes + 1);
}

// A class a row names, alone or among a group's components, blanks at its
// ends or cut to a class's width, is the class of that name: linked, and
// none made.
TEST_F(ImportCours, AKnownClassNamedInARowIsLinkedAndNoneIsMade) {
  struct Cas {
    const char* classes;
    std::string cours;
  };
  const Cas cas[] = {
      {"4A", "Maths 1h00 | 0:DUPONT 2:4A | | - non placé"},
      {" 4A +ABCDEFGHIJKLMNOPQRS",
       "Maths 1h00 | 0:DUPONT 2:4A 2:ABCDEFGHIJKLMNOP | | - non placé"},
      {"ABCDEFGHIJKLMNOP+LV{4A+ABCDEFGHIJKLMNOPQ}",
       "Maths 1h00 | 0:DUPONT 1:LV 2:4A 2:ABCDEFGHIJKLMNOP | | - non placé"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.classes);
    ASSERT_TRUE(WinClasse::CreerClasse("4A"));
    ASSERT_TRUE(WinClasse::CreerClasse("ABCDEFGHIJKLMNOP"));
    const std::uint32_t classes = WinClasse::NombreDeClasses();
    ASSERT_EQ(Importer(TdCours, std::string("1;1;;DUPONT;Maths;") + c.classes + ";;;;\n",
                       ColonnesCours),
              0);
    EXPECT_EQ(Cours(), std::vector<std::string>{c.cours});
    EXPECT_EQ(WinClasse::NombreDeClasses(), classes);
    TearDown();
    SetUp();
  }
}

// A course made by the import heads its own family (a simple course is its
// own father), under whatever number the table gives it: the next one, or
// that of a course deleted before.
TEST_F(ImportCours, AnImportedCourseIsItsOwnFatherUnderTheNumberItGets) {
  ASSERT_EQ(Importer(TdCours, "1;1;;DUPONT;Maths;4A;;;;\n2;1;;MARTIN;Maths;4B;;;;\n"
                              "3;1;;DURAND;Maths;4C;;;;\n",
                     ColonnesCours),
            0);
  std::vector<std::uint32_t> numeros;
  WinCours::ParcourirCours(0, [&] {
    numeros.push_back(WinCours::Unite().NumeroCourant());
    return false;
  });
  ASSERT_EQ(numeros.size(), 3u);
  const std::uint32_t libre = numeros[1];
  ASSERT_TRUE(WinCours::AllerAuCours(libre));
  WinCours::SupprimerCoursCourant(true);
  ASSERT_EQ(Importer(TdCours, "1;1;;DUPONT;Anglais;4A;;;;\n2;1;;MARTIN;Anglais;4B;;;;\n",
                     ColonnesCours),
            0);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> peres, attendus;
  WinCours::ParcourirCours(0, [&] {
    const std::uint32_t n = WinCours::Unite().NumeroCourant();
    peres.emplace_back(n, WinCours::Unite().Tampon()->CoursPere);
    attendus.emplace_back(n, n);
    return false;
  });
  EXPECT_EQ(peres, attendus);
  EXPECT_EQ(peres.size(), 4u);
  // A new course took the number left free.
  EXPECT_TRUE(std::any_of(peres.begin(), peres.end(),
                          [&](const auto& p) { return p.first == libre; }));
}

// The rows of a file repeat their classes cell, and each cell met again
// says what it said the first time, whatever the cells between: blanks at
// its ends, a known name cut to its width, a name that makes a class, braces left
// open are each a cell of their own.
TEST_F(ImportCours, ACellMetAgainSaysWhatItSaidTheFirstTime) {
  ASSERT_TRUE(WinClasse::CreerClasse("4A"));
  ASSERT_TRUE(WinClasse::CreerClasse("ABCDEFGHIJKLMNOP"));
  const std::vector<std::string> cellules{"4A", " 4A", "ABCDEFGHIJKLMNOPQRS", "4Q", "LV2{4A"};
  std::string fichier;
  for (int tour = 0; tour < 3; ++tour)
    for (const std::string& c : cellules) fichier += "1;1;;DUPONT;Maths;" + c + ";;;;\n";
  const std::vector<std::string> attendus{
      "",
      DeuxLignes("WinImportErreurChampCorrige", "WinImportErreurBlancsEnBoutDeChaine"),
      DeuxLignes("WinImportErreurChampCorrige", "WinImportErreurChampTropLong"),
      DeuxLignes("WinImportErreurValeurGardee", "WinImportErreurClasseCreee"),
      DeuxLignes("WinImportErreurLigneIgnoree", "FicImportErreurLigneIgnoreeClassesMalFormees")};
  ASSERT_EQ(Importer(TdCours, fichier, ColonnesCours, true), 0);
  for (std::uint32_t ligne = 1; ligne <= 3 * cellules.size(); ++ligne)
    EXPECT_EQ(MessageCellule(ligne, 6), attendus[(ligne - 1) % cellules.size()]) << ligne;
}

TEST_F(ImportCours, TheCheckPassFlagsTheCellsAndCreatesNothing) {
  const std::string fichier =
      "1;1;;DUPONT;Maths;LV2{4A;;;;\n"
      "2;;;DUPONT;Maths;4A;;;Mercredi;07h00\n"
      "3;1;;ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ+MARTIN;Maths;"
      "ABCDEFGHIJKLMNOPQRS+4B;SALLE-DES-SCIENCES-1;;;\n";
  ASSERT_EQ(Importer(TdCours, fichier, ColonnesCours, true), 0);
  const auto message = &MessageCellule;
  const auto deux = &DeuxLignes;
  EXPECT_EQ(message(2, 2), deux("WinImportErreurChampCorrige",
                                "WinImportErreurValeurNegativeOuNulle"))
      << "an empty duration";
  EXPECT_EQ(message(1, 6), deux("WinImportErreurLigneIgnoree",
                                "FicImportErreurLigneIgnoreeClassesMalFormees"));
  EXPECT_EQ(message(2, 10), deux("WinImportErreurChampIgnore", "WinImportErreurHeureNonTrouvee"));
  EXPECT_EQ(message(3, 4), deux("WinImportErreurChampCorrige", "WinImportErreurChampTropLong"));
  EXPECT_EQ(message(3, 6), deux("WinImportErreurValeurGardee", "WinImportErreurClasseCreee"));
  EXPECT_EQ(message(3, 7), deux("WinImportErreurChampCorrige", "WinImportErreurChampTropLong"));
  EXPECT_EQ(WinCours::NombreDeCours(), 0u);
  EXPECT_EQ(WinClasse::AllerALaClasseDeNom("4A"), false);

  // Imported, an empty duration is one place, and every element keeps its
  // own width: the cell is never cut in the middle of a name.
  ASSERT_EQ(Importer(TdCours, fichier, ColonnesCours), 0);
  EXPECT_EQ(Cours(), (std::vector<std::string>{
                         "Maths 0h30 | 0:DUPONT 2:4A | | - non placé",
                         "Maths 1h00 | 0:ABCDEFGHIJKLMNOPQRSTUVWXYZABCD 0:MARTIN 2:4B "
                         "2:ABCDEFGHIJKLMNOP 4:SALLE-DES-SCIEN | | - non placé"}));
}

TEST_F(ImportCours, ThePotentialWeeksAreTheOpenWeeksOfTheCalendar) {
  ASSERT_TRUE(WinCalendrier::CreerCalendrier("Année", WinCalendrier::ModelePersonnalise, 1));
  const std::uint32_t calendrier = WinCalendrier::Unite().NumeroCourant();
  ASSERT_TRUE(WinPeriode::CreerPeriode("P1", TypeDomaineHebdomadaire::Intervalle(36, 52), calendrier));
  ASSERT_TRUE(WinPeriode::CreerPeriode("P2", TypeDomaineHebdomadaire::Intervalle(1, 26), calendrier));
  const TypeDomaineHebdomadaire ouvertes = WinPeriode::SemainesDesPeriodesRencontrees(
      TypeDomaineHebdomadaire::Intervalle(1, 52), calendrier);
  ASSERT_FALSE(ouvertes == TypeDomaineHebdomadaire::Intervalle(1, 52));
  ASSERT_EQ(Importer(TdCours, "1;1;;DUPONT;Maths;4A;;;;\n", ColonnesCours), 0);
  std::uint32_t cours = 0;
  WinCours::ParcourirCours(0, [&] {
    cours = WinCours::Unite().NumeroCourant();
    return true;
  });
  const TCours c = WinCours::Unite().Vue()[cours];
  EXPECT_TRUE(c.DomainePotentiel == ouvertes);
  EXPECT_EQ(c.Calendrier, calendrier);
  EXPECT_EQ(c.IdentifiantCours, WinCours::DernierIdentifiantCours());
  EXPECT_TRUE(c.EstExtrait);
  RCR::ParcourirRelations(0, [&] {
    EXPECT_TRUE(RCR::Unite().Tampon()->DomaineRelation == ouvertes);
    return false;
  });
}

TEST_F(ImportCours, TheEndMessageTellsWhatWasMadeAndWhatCouldNotBe) {
  const std::string fichier =
      "1;1;;DUPONT;Maths;4A;;O;lundi;08h00\n"
      "2;1;;MARTIN;Maths;4A;;;lundi;08h00\n"
      "3;1;Q1;MARTIN;Maths;4B;;;lundi;08h00\n";
  ASSERT_EQ(Importer(TdCours, fichier, ColonnesCours), 0);
  const auto fin = genre_->MessageFin();
  const auto nonFait = genre_->MessageNonFait();
  const TMessageFinImport m = ConstruireMessageFinImport(fin, nonFait);
  EXPECT_TRUE(m.Actualiser);
  EXPECT_EQ(m.Texte,
            "3 cours importé(s).\r\nOnt aussi été créés :\r\n1 matière(s),\r\n2 professeur(s),\r\n"
            "2 classe(s).\r\n\r\nL'import n'a pas pu tout faire :\r\n"
            "1 cours d'une semaine sur deux n'ont pas été placés,\r\n"
            "1 cours n'ont pas été placés, leur place étant prise,\r\n"
            "1 cours ont perdu le co-enseignement, qui ne leur convient pas.");
}

// The courses brought in give their classes the subjects they teach, so
// that the pedagogical weights can be given; the check pass gives none.
TEST_F(ImportCours, TheClassesGetTheSubjectsOfTheCoursesBroughtIn) {
  const std::string fichier = "1;1;;DUPONT;Maths;4A;;;;\n2;1;;MARTIN;Anglais;4A+4B;;;;\n";
  const auto paire = [](const char* classe, const char* matiere) {
    if (!WinClasse::AllerALaClasseDeNom(classe) || !WinMatiere::AllerALaMatiereDeLibelle(matiere))
      return false;
    return WinRelationClasseMatiere::AllerALaRelationClasseMatiere(
        WinClasse::Unite().NumeroCourant(), WinMatiere::Unite().NumeroCourant());
  };
  ASSERT_EQ(Importer(TdCours, fichier, ColonnesCours), 0);
  EXPECT_TRUE(paire("4A", "Maths"));
  EXPECT_TRUE(paire("4A", "Anglais"));
  EXPECT_TRUE(paire("4B", "Anglais"));
  EXPECT_FALSE(paire("4B", "Maths"));
  EXPECT_EQ(TablesIncorrectesImport(), std::vector<std::string>{});
}

// Each teacher's link takes its row's own subject and alternation where
// they differ from the course's, which the first row gives: whatever the
// first row named, a later row's own are looked up for it.
TEST_F(ImportCours, ATeachersLinkTakesItsRowsSubjectAndAlternationWhereTheyDiffer) {
  struct Cas {
    const char* nom;
    const char* fichier;
    // "teacher:subject/alternation" of each teacher's link; empty: the
    // default record, the course's own.
    std::vector<std::string> liens;
  };
  const Cas cas[] = {
      {"the later row's own", "1;1;;DUPONT;Maths;4A;;;;;A\n1;1;;MARTIN;Physique;4A;;;;;B\n",
       {"DUPONT:/", "MARTIN:Physique/B"}},
      {"the later row repeats the first one's",
       "1;1;;DUPONT;Maths;4A;;;;;A\n1;1;;MARTIN;Maths;4A;;;;;A\n", {"DUPONT:/", "MARTIN:/"}},
      {"the first row names no alternation",
       "1;1;;DUPONT;Maths;4A;;;;\n1;1;;MARTIN;Physique;4A;;;;;B\n",
       {"DUPONT:/", "MARTIN:Physique/B"}},
      {"the later row names none", "1;1;;DUPONT;Maths;4A;;;;;A\n1;1;;MARTIN;Maths;4A;;;;\n",
       {"DUPONT:/", "MARTIN:/H"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_EQ(Importer(TdCours, c.fichier, ColonnesCours), 0);
    std::vector<std::string> liens;
    RCR::ParcourirRelations(0, [&] {
      const TRelationCoursRessource r = *RCR::Unite().Tampon();
      if (r.GenreRessource != RCR::Professeur) return false;
      liens.push_back(NomDeRessource(r.GenreRessource, r.Ressource) + ":" +
                      WinMatiere::Unite().Valeur(r.Matiere, &TMatiere::Libelle) + "/" +
                      WinAlternance::Unite().Valeur(r.Alternance, &TAlternance::Code));
      return false;
    });
    std::sort(liens.begin(), liens.end());
    EXPECT_EQ(liens, c.liens);
    TearDown();
    SetUp();
  }
}

// A course the base refuses to make is left out with its rows: their
// teachers, classes and rooms go to no other course, and the end message
// counts it among what the import could not do. The courses made take the
// group identifiers one after the other; the one refused takes none.
TEST_F(ImportCours, ACourseThatCannotBeMadeIsSkippedWithItsRows) {
  const std::uint32_t identifiant = WinCours::DernierIdentifiantCours();
  int insertions = 0;
  Xi::DefinirInjecteur([&](char operation, const void* handle) {
    return operation == 'I' && handle == WinCours::Unite().Handle() && ++insertions == 2;
  });
  const std::string fichier =
      "1;1;;DUPONT;Maths;4A;S1;;;\n"
      "2;1;;MARTIN;Maths;4B;S2;;;\n"
      "2;;;;Maths;4C;S3;;;\n"
      "3;1;;DURAND;Maths;4D;;;;\n";
  const std::uint8_t resultat = Importer(TdCours, fichier, ColonnesCours);
  Xi::DefinirInjecteur({});
  ASSERT_EQ(resultat, 0);
  EXPECT_EQ(Cours(), (std::vector<std::string>{"Maths 1h00 | 0:DUPONT 2:4A 4:S1 | | - non placé",
                                               "Maths 1h00 | 0:DURAND 2:4D | | - non placé"}));
  std::vector<std::uint32_t> identifiants;
  WinCours::ParcourirCours(0, [&] {
    identifiants.push_back(WinCours::Unite().Tampon()->IdentifiantCours);
    return false;
  });
  EXPECT_EQ(identifiants, (std::vector<std::uint32_t>{identifiant + 1, identifiant + 2}));
  EXPECT_EQ(WinCours::DernierIdentifiantCours(), identifiant + 2);
  const TMessageFinImport m =
      ConstruireMessageFinImport(genre_->MessageFin(), genre_->MessageNonFait());
  EXPECT_NE(m.Texte.find("L'import n'a pas pu tout faire :\r\n1 cours n'ont pas pu être créés."),
            std::string::npos)
      << m.Texte;
}

// A row reads the base's settings into the value the rows before it used:
// it must end as a fresh read, whatever that value held, hours included
// when the base has fewer of them than before.
TEST_F(ImportCours, SettingsReadIntoAValueInUseAreThoseOfAFreshRead) {
  const auto decrire = [](const TReglagesLecture& r) {
    std::string s = Format("%d %d %d %d %d %d %d", r.PlacesParHeure, r.PlacesParJour,
                           r.PlacesParSemaine, r.FinMatin, r.DebutApresMidi,
                           r.DenominateurAlternance, r.PonderationsEnSoixantiemes ? 1 : 0);
    for (const bool j : r.JoursOuvres) s += j ? " O" : " N";
    for (const std::string& h : r.HeuresDebut) s += " h:" + h;
    for (const std::string& n : r.NomsJours) s += " j:" + n;
    for (const std::string& n : r.NomsPeriodes) s += " p:" + n;
    return s + " s:" + r.SeparateurListe;
  };
  TReglagesLecture lu;
  lu.PlacesParHeure = lu.PlacesParJour = lu.PlacesParSemaine = -7;
  lu.JoursOuvres.fill(false);
  lu.HeuresDebut.assign(40, "99h99");
  lu.NomsJours.fill("jour d'avant");
  lu.NomsPeriodes.fill("période d'avant");
  lu.PonderationsEnSoixantiemes = true;
  lu.SeparateurListe = "séparateur d'avant";
  auto& horaires = WinOuverture::DonneesBases[0].Horaires1;
  for (const std::size_t heures : {horaires.size(), std::size_t{3}, std::size_t{0}}) {
    horaires.resize(heures);
    LireReglagesBaseCourante(lu);
    const TReglagesLecture frais = ReglagesBaseCourante();
    EXPECT_EQ(decrire(lu), decrire(frais)) << heures;
    ASSERT_EQ(frais.HeuresDebut.size(), std::min(heures, static_cast<std::size_t>(parJour_)));
    if (heures != 0) {
      EXPECT_EQ(frais.HeuresDebut.front(), "08h00");
    }
  }
}

TEST(MessageFinImport, TheFirstCountLeadsAndTheLastCommaBecomesAFullStop) {
  using P = std::vector<std::pair<std::int32_t, int>>;
  struct Cas {
    P paires;
    std::string texte;
    bool actualiser;
  };
  const Cas cas[] = {
      {{{3, 1}}, "3 matière(s) importée(s).", true},
      {{{0, 8}, {2, 17}}, "Des données ont été modifiées.\r\nOnt aussi été créés :\r\n2 salle(s).",
       true},
      {{{0, 8}, {0, 17}}, "Aucune donnée n'a été importée.", false},
      {{{1, 8}, {0, 9}, {2, 17}},
       "1 classe(s) importée(s).\r\nOnt aussi été créés :\r\n2 salle(s).", true},
  };
  for (const Cas& c : cas) {
    const TMessageFinImport m = ConstruireMessageFinImport(c.paires, {});
    EXPECT_EQ(m.Texte, c.texte);
    EXPECT_EQ(m.Actualiser, c.actualiser);
  }
  EXPECT_EQ(CleMessageFinImport(0), "");
  EXPECT_EQ(CleMessageFinImport(39), "");
}

}  // namespace
}  // namespace zem::tests
