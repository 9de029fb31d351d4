// The three runs that complete the base from the national staff-and-services
// file, each through the whole run with its dialogs answered: the build of
// a new base from the generated collège's file, the second establishment
// added to the collège's base, and the collège's own base put in
// correspondence with its file.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationCoursServiceGEP.h"
#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/stsweb/ArticleProgramme.h"
#include "exchange/stsweb/ImportExport.h"
#include "framework/DateHeure.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "generateur/DossierGep.h"
#include "generateur/FichierSTSWeb.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/forecast/WinCoursPrevisionnel.h"
#include "model/forecast/WinRelationServicesPrevisionnels.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinParametresGrille.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinGrade.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/FluxFichier.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/UtilitaireXML.h"
#include "store/WinFichier.h"
#include "ui/lists/WinColon.h"
#include "support/DossierTemporaire.h"
#include "support/ReglagesTemporaires.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace Gen = generateur;

// What a base holds that a build from its own file must give back.
struct TContenu {
  std::set<std::string> Matieres, Professeurs, Classes;
  // The names the courses' links give their groups.
  std::set<std::string> Groupes;
  // "class: first principal teacher" for the classes that have one.
  std::set<std::string> Principaux;
};

std::string NomProfesseur(std::uint32_t p) {
  const TProfesseur& r = WinProfesseur::Unite().Vue()[p];
  return std::string(r.Nom.vue()) + " " + std::string(r.Prenom.vue());
}

// The codes of the records of one element of a file.
std::set<std::string> CodesDuFichier(const std::string& fichier, const std::string& element,
                                     const char* cle = "CODE") {
  PDocumentXML document;
  EXPECT_EQ(TUtilitaireXML::CreerDocument(document), nullptr);
  EXPECT_EQ(TUtilitaireXML::ChargerFichier(fichier, document, nullptr), nullptr);
  std::set<std::string> codes;
  std::function<void(const TNoeudXML&)> parcourir = [&](const TNoeudXML& n) {
    for (const TNoeudXML& e : n.Enfants()) {
      if (!e.EstElement()) continue;
      if (e.Nom() == element) codes.insert(e.Attribut(cle));
      parcourir(e);
    }
  };
  parcourir(document->ElementDocument());
  return codes;
}

TContenu Contenu() {
  TContenu c;
  for (auto m = WinMatiere::Unite().Vue().Curseur(0); m.Suivant();) c.Matieres.insert(m->Code.str());
  const std::uint32_t defaut = WinProfesseur::NumeroProfesseurParDefaut();
  for (auto p = WinProfesseur::Unite().Vue().Curseur(0); p.Suivant();)
    if (p.Numero() != defaut) c.Professeurs.insert(NomProfesseur(p.Numero()));
  for (auto k = WinClasse::Unite().Vue().Curseur(0); k.Suivant();) {
    c.Classes.insert(k->Nom.str());
    if (k->ProfPrincipal != 0 && k->ProfPrincipal != defaut)
      c.Principaux.insert(k->Nom.str() + ": " + NomProfesseur(k->ProfPrincipal));
  }
  for (auto r = WinRelationCoursRessource::Unite().Vue().Curseur(0); r.Suivant();)
    if (r->NomGroupe.size() != 0) c.Groupes.insert(r->NomGroupe.str());
  return c;
}

class CompletionImport : public ::testing::Test {
 protected:
  void SetUp() override {
    FIO::DefinirDossierProgramme(FIO::DepuisChemin(dossier_.chemin() / "programme") + "/");
    Gen::NouvelleBase(0);
    std::string erreur;
    ASSERT_TRUE(Gen::Generer(1, Gen::College(), base_, &erreur)) << erreur;
    ASSERT_TRUE(Gen::AjouterFormations(base_, &erreur)) << erreur;
    ASSERT_TRUE(Gen::DonnerIdentiteEtablissement(false));
    // The base's parameters carry its grid's places per hour, as a base
    // read from its file does.
    WinPreference::InfosBaseCourante().PlacesParHeure =
        WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParHeure;
    fichier_ = dossier_.fichier("College-STS.xml");
    ASSERT_TRUE(Gen::EcrireFichierSTSWeb(fichier_, base_, &erreur)) << erreur;
    WinFichier::Services.ChoisirFichier = [this](const WinFichier::TDialogueFichier&,
                                                 std::string& nom) {
      nom = choix_;
      return !nom.empty();
    };
    // The file's hours become durations of the grid, as the program does.
    ArticleProgramme::Services.DureeGEPVersDuree = &GEPdeDBF::DureeGEPVersDuree;
  }
  void TearDown() override {
    WinFichier::Services.ChoisirFichier = nullptr;
    ArticleProgramme::Services.DureeGEPVersDuree = nullptr;
    ImportExport::Services.InitialiserNouvelleBase = nullptr;
    MultiFichier::FichiersZEM().Vider();
    Gen::LibererBase(0);
    NetBase::BaseCourante = 0;
    NetBases::FichierCourant.clear();
    FIO::DefinirDossierProgramme("");
  }
  // Every course of the base, each with the national service it came from.
  static std::map<std::uint32_t, bool> CoursLies() {
    std::map<std::uint32_t, bool> cours;
    for (auto c = WinCours::Unite().Vue().Curseur(0); c.Suivant();) {
      if (c->StatutCours != WinCours::Enseignement) continue;
      bool lie = false;
      WinRelationCoursServiceGEP::ParcourirServicesGEPDeCours(c.Numero(), [&] {
        lie = true;
        return true;
      });
      cours[c.Numero()] = lie;
    }
    return cours;
  }

  DossierTemporaire dossier_;
  ReglagesTemporaires reglages_;
  Gen::TBaseGeneree base_;
  std::string fichier_, choix_;
};

TEST_F(CompletionImport, ABuildGivesTheNewBaseTheFilesSubjectsTeachersClassesGroupsCoursesAndPrincipals) {
  const TContenu ecole = Contenu();
  ASSERT_FALSE(ecole.Principaux.empty());
  const std::string nouvelle = dossier_.fichier("Nouvelle.ZEM");
  int grilles = 0;
  // The grid window of the new base: an empty base of the school's grid
  // under the name chosen.
  const WinParametresGrille::TChoixGrille grille = WinParametresGrille::ChoixBaseCourante();
  ImportExport::Services.InitialiserNouvelleBase = [&] {
    ++grilles;
    Gen::LibererBase(0);
    Gen::NouvelleBase(0);
    EXPECT_TRUE(WinParametresGrille::AppliquerChoix(grille, true));
    NetBases::FichierCourant = nouvelle;
    return true;
  };
  choix_ = fichier_;
  ReponsesScriptees reponses;
  TImportExport ie;
  ASSERT_TRUE(ie.Importer(0, 1));
  EXPECT_EQ(grilles, 1);
  const TContenu construite = Contenu();
  EXPECT_EQ(construite.Professeurs, ecole.Professeurs);
  EXPECT_EQ(construite.Classes, ecole.Classes);
  // Each group of the file names the links of its courses to its classes.
  const std::set<std::string> groupes = CodesDuFichier(fichier_, "GROUPE");
  ASSERT_FALSE(groupes.empty());
  for (const std::string& g : groupes) EXPECT_TRUE(construite.Groupes.count(g)) << g;
  for (const std::string& m : ecole.Matieres) EXPECT_TRUE(construite.Matieres.count(m)) << m;
  EXPECT_EQ(construite.Principaux, ecole.Principaux);
  // Courses made from the services, each linked to its service.
  const auto cours = CoursLies();
  EXPECT_FALSE(cours.empty());
  for (const auto& [numero, lie] : cours) EXPECT_TRUE(lie) << "course " << numero;
  // Every course made from a service has the service's teachers.
  std::size_t sansProfesseur = 0;
  for (const auto& [numero, lie] : cours) {
    bool professeur = false;
    for (auto l = WinRelationCoursRessource::Unite().Vue().Curseur(0); l.Suivant();)
      if (l->Cours == numero && l->GenreRessource == static_cast<std::uint8_t>(TGenreRessource::Professeur))
        professeur = true;
    if (!professeur) ++sansProfesseur;
  }
  EXPECT_EQ(sansProfesseur, 0u) << "of " << cours.size() << " courses";
  // The base says where its national data came from, and was saved.
  EXPECT_EQ(WinEtablissement::OrigineConstructionEtablissementPrincipal(), WinEtablissement::OrigineSTS);
  EXPECT_TRUE(FluxFichier::Existe(nouvelle));
  for (const MessageRecu& m : reponses.MessagesAffiches()) ADD_FAILURE() << m.Titre << ": " << m.Texte;
}

// What the file says of each teacher, by individual number: the birth
// date, the grade and the code of the discipline of the most hours.
struct TDetailsFichier {
  std::string Naissance, Grade, Discipline;
  bool operator==(const TDetailsFichier&) const = default;
};
void PrintTo(const TDetailsFichier& d, std::ostream* os) {
  *os << "{" << d.Naissance << ", " << d.Grade << ", " << d.Discipline << "}";
}

std::map<std::string, TDetailsFichier> DetailsDuFichier(const std::string& fichier) {
  PDocumentXML document;
  EXPECT_EQ(TUtilitaireXML::CreerDocument(document), nullptr);
  EXPECT_EQ(TUtilitaireXML::ChargerFichier(fichier, document, nullptr), nullptr);
  std::map<std::string, TDetailsFichier> details;
  std::function<void(const TNoeudXML&)> parcourir = [&](const TNoeudXML& n) {
    for (const TNoeudXML& e : n.Enfants()) {
      if (!e.EstElement()) continue;
      if (e.Nom() != "INDIVIDU") {
        parcourir(e);
        continue;
      }
      TDetailsFichier& d = details[e.Attribut("ID")];
      for (const TNoeudXML& c : e.Enfants()) {
        if (c.Nom() == "DATE_NAISSANCE") d.Naissance = c.Texte();
        if (c.Nom() == "GRADE") d.Grade = c.Texte();
        if (c.Nom() == "DISCIPLINES")
          for (const TNoeudXML& dis : c.Enfants())
            if (dis.EstElement()) d.Discipline = dis.Attribut("CODE");
      }
    }
  };
  parcourir(document->ElementDocument());
  return details;
}

// The same of each teacher of the base linked to an imported teacher.
std::map<std::string, TDetailsFichier> DetailsDeLaBase() {
  std::map<std::string, TDetailsFichier> details;
  for (auto r = WinRelationProfesseurProfesseurGEP::Unite().Vue().Curseur(0); r.Suivant();) {
    const TProfesseur& p = WinProfesseur::Unite().Vue()[r->Professeur];
    TDetailsFichier& d = details[r->NumeroIndividuGEP.str()];
    if (p.DateNaissance != 0) {
      int a = 0, m = 0, j = 0;
      DecodeDate(p.DateNaissance, a, m, j);
      d.Naissance = Format("%.4d-%.2d-%.2d", a, m, j);
    }
    if (p.Discipline != 0) d.Discipline = WinDiscipline::Unite().Vue()[p.Discipline].Nom.str();
    if (WinInfosProfesseur::AllerAuInfosProfesseurDeProfesseur(r->Professeur)) {
      const std::uint32_t grade = WinInfosProfesseur::Unite().Tampon()->Grade;
      if (grade != 0) d.Grade = WinGrade::Unite().Vue()[grade].Libelle.str();
    }
  }
  return details;
}

TEST_F(CompletionImport, ABuildGivesTheTeachersTheirBirthDatesGradesAndDisciplines) {
  const std::string nouvelle = dossier_.fichier("Nouvelle.ZEM");
  const WinParametresGrille::TChoixGrille grille = WinParametresGrille::ChoixBaseCourante();
  ImportExport::Services.InitialiserNouvelleBase = [&] {
    Gen::LibererBase(0);
    Gen::NouvelleBase(0);
    EXPECT_TRUE(WinParametresGrille::AppliquerChoix(grille, true));
    NetBases::FichierCourant = nouvelle;
    return true;
  };
  const std::map<std::string, TDetailsFichier> fichier = DetailsDuFichier(fichier_);
  ASSERT_FALSE(fichier.empty());
  std::set<std::string> grades;
  for (const auto& [id, d] : fichier) grades.insert(d.Grade);
  ASSERT_GT(grades.size(), 1u) << "the file gives its teachers more than one grade";
  choix_ = fichier_;
  ReponsesScriptees reponses;
  {
    TImportExport ie;
    ASSERT_TRUE(ie.Importer(0, 1));
  }
  EXPECT_EQ(DetailsDeLaBase(), fichier);
  // The run's work stores go with it.
  EXPECT_EQ(GEPStruc::StockGEP(GEPStruc::TStockGEP::DetailsProfesseur), nullptr);
  for (const MessageRecu& m : reponses.MessagesAffiches()) ADD_FAILURE() << m.Titre << ": " << m.Texte;
}

TEST_F(CompletionImport, ABuildGivesEveryForecastServiceItsCourse) {
  const WinParametresGrille::TChoixGrille grille = WinParametresGrille::ChoixBaseCourante();
  ImportExport::Services.InitialiserNouvelleBase = [&] {
    Gen::LibererBase(0);
    Gen::NouvelleBase(0);
    EXPECT_TRUE(WinParametresGrille::AppliquerChoix(grille, true));
    NetBases::FichierCourant = dossier_.fichier("Nouvelle.ZEM");
    return true;
  };
  choix_ = fichier_;
  ReponsesScriptees reponses;
  {
    TImportExport ie;
    ASSERT_TRUE(ie.Importer(0, 1));
  }
  // Every active leaf service with minutes has a course: its own, or its
  // alignment's.
  std::size_t services = 0;
  std::vector<std::uint32_t> sansCours;
  for (auto s = WinServicePrevisionnel::Unite().Vue().Curseur(0); s.Suivant();) {
    if (s->Desactive || WinRelationServicesPrevisionnels::NombreDeServicesFils(s.Numero()) != 0 ||
        s->DureeClasse + s->DureeDedoublee + s->DureeReduite == 0)
      continue;
    ++services;
    if (!WinCoursPrevisionnel::AllerAuCoursPrevisionnelDuService(s.Numero())) sansCours.push_back(s.Numero());
  }
  EXPECT_GT(services, 0u);
  EXPECT_EQ(sansCours, std::vector<std::uint32_t>{}) << "of " << services << " services";
  for (const MessageRecu& m : reponses.MessagesAffiches()) ADD_FAILURE() << m.Titre << ": " << m.Texte;
}

// The groups' contract column is switched on, in their screen and print
// lists, after the build of a private establishment only.
TEST_F(CompletionImport, ABuildOfAPrivateEstablishmentSwitchesTheGroupsContractColumnOn) {
  const WinParametresGrille::TChoixGrille grille = WinParametresGrille::ChoixBaseCourante();
  ImportExport::Services.InitialiserNouvelleBase = [&] {
    Gen::LibererBase(0);
    Gen::NouvelleBase(0);
    EXPECT_TRUE(WinParametresGrille::AppliquerChoix(grille, true));
    NetBases::FichierCourant = dossier_.fichier("Nouvelle.ZEM");
    return true;
  };
  std::string texte;
  {
    std::ifstream f(fichier_, std::ios::binary);
    texte.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  const std::string publique = "<STATUT>PUBLIC</STATUT>";
  const std::size_t statut = texte.find(publique);
  ASSERT_NE(statut, std::string::npos);
  const std::string prive = dossier_.fichier("Prive-STS.xml");
  {
    std::ofstream f(prive, std::ios::binary);
    f << texte.replace(statut, publique.size(), "<STATUT>prive</STATUT>");
    ASSERT_TRUE(f.good());
  }
  const auto contrat = [] {
    std::string etats;
    for (std::uint8_t groupe = 1; groupe <= WinColon::NombreGroupesDeTravail; ++groupe)
      for (std::uint8_t genre = WinColon::GenreGroupes; genre <= WinColon::GenreGroupes + 1; ++genre) {
        const TColonneListe* c = WinColon::ChercherColonne(groupe, genre, "ColGroupeContrat");
        etats += !c ? '?' : (c->Options & 3) == 3 ? 'V' : '-';
      }
    return etats;
  };
  const struct {
    const char* quoi;
    std::string fichier;
    char colonne;
  } cas[] = {{"public", fichier_, '-'}, {"private", prive, 'V'}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    WinColon::CreerTableColonnes(true);
    for (std::uint8_t groupe = 1; groupe <= WinColon::NombreGroupesDeTravail; ++groupe)
      for (std::uint8_t genre = WinColon::GenreGroupes; genre <= WinColon::GenreGroupes + 1; ++genre)
        if (TColonneListe* l = WinColon::ChercherColonne(groupe, genre, "ColGroupeContrat")) l->Options = 0;
    choix_ = c.fichier;
    ReponsesScriptees reponses;
    {
      TImportExport ie;
      ASSERT_TRUE(ie.Importer(0, 1));
    }
    EXPECT_EQ(WinEtablissement::StatutEtablissementPrincipal(), c.colonne == 'V' ? 1 : 0);
    EXPECT_EQ(contrat(), std::string(2 * WinColon::NombreGroupesDeTravail, c.colonne));
    for (const MessageRecu& m : reponses.MessagesAffiches()) ADD_FAILURE() << m.Titre << ": " << m.Texte;
  }
  WinColon::LibererTableColonnes();
}

TEST_F(CompletionImport, ASecondEstablishmentBringsItsOwnClassesAndTeachersBesideTheSchools) {
  const TContenu ecole = Contenu();
  const auto coursEcole = CoursLies();
  const std::string deuxieme =
      Gen::NomFichierSTSWeb(fichier_, Gen::TFichierSTSWeb::DeuxiemeEtablissement);
  std::string erreur;
  ASSERT_TRUE(Gen::EcrireFichierSTSWeb(deuxieme, base_, &erreur, Gen::TFichierSTSWeb::DeuxiemeEtablissement))
      << erreur;
  choix_ = deuxieme;
  ReponsesScriptees reponses;
  TImportExport ie;
  ASSERT_TRUE(ie.Importer(0, 2));
  for (const MessageRecu& m : reponses.MessagesAffiches()) ADD_FAILURE() << m.Titre << ": " << m.Texte;
  const std::uint32_t principal = WinEtablissement::NumeroEtablissementPrincipal();
  ASSERT_NE(ie.Etablissement, principal);
  // The school keeps everything; the second establishment's classes and
  // teachers are added, as many as the school's and none of its names.
  const TContenu apres = Contenu();
  for (const std::string& k : ecole.Classes) EXPECT_TRUE(apres.Classes.count(k)) << k;
  for (const std::string& p : ecole.Professeurs) EXPECT_TRUE(apres.Professeurs.count(p)) << p;
  const std::set<std::string> divisions = CodesDuFichier(deuxieme, "DIVISION");
  ASSERT_FALSE(divisions.empty());
  std::set<std::string> classesDuDeuxieme;
  for (auto k = WinClasse::Unite().Vue().Curseur(0); k.Suivant();)
    if (k->Etablissement == ie.Etablissement) classesDuDeuxieme.insert(k->Nom.str());
  EXPECT_EQ(classesDuDeuxieme, divisions);
  EXPECT_EQ(apres.Classes.size(), ecole.Classes.size() + divisions.size());
  EXPECT_EQ(apres.Professeurs.size(),
            ecole.Professeurs.size() + CodesDuFichier(deuxieme, "INDIVIDU", "ID").size());
  // The courses added are its own, each made from one of its services.
  std::size_t ajoutes = 0, lies = 0;
  for (const auto& [numero, lie] : CoursLies()) {
    if (!coursEcole.count(numero)) ++ajoutes;
    if (lie) ++lies;
  }
  EXPECT_GT(ajoutes, 0u);
  EXPECT_EQ(lies, ajoutes);
}

TEST_F(CompletionImport, TheSchoolsOwnFileMatchesItsBaseInCorrespondence) {
  const TContenu ecole = Contenu();
  choix_ = fichier_;
  ReponsesScriptees reponses;
  const auto traites = [] {
    std::size_t n = 0, total = 0;
    for (auto p = WinProfesseurGEP::Unite().Vue().Curseur(0); p.Suivant();) {
      ++total;
      if (p->Traite) ++n;
    }
    return std::pair{n, total};
  };
  for (int passage = 0; passage < 2; ++passage) {
    SCOPED_TRACE(passage);
    TImportExport ie;
    ASSERT_TRUE(ie.Importer(0, 3));
    // Every national teacher found its teacher of the base; the base's own
    // records are left as they were.
    const auto [n, total] = traites();
    EXPECT_GT(total, 0u);
    EXPECT_EQ(n, total);
    const TContenu apres = Contenu();
    EXPECT_EQ(apres.Professeurs, ecole.Professeurs);
    EXPECT_EQ(apres.Classes, ecole.Classes);
    EXPECT_EQ(apres.Principaux, ecole.Principaux);
  }
  EXPECT_EQ(WinEtablissement::OrigineConstructionEtablissementPrincipal(), WinEtablissement::OrigineSTS);
  for (const MessageRecu& m : reponses.MessagesAffiches()) ADD_FAILURE() << m.Titre << ": " << m.Texte;
}

// A correspondence run that fails once the national tables were emptied
// and filled again gives them back as they were, with their marks.
TEST_F(CompletionImport, AFailedCorrespondenceGivesTheNationalTablesBack) {
  choix_ = fichier_;
  {
    TImportExport ie;
    ASSERT_TRUE(ie.Importer(0, 3));
  }
  const auto professeursGEP = [] {
    std::vector<std::string> p;
    for (auto c = WinProfesseurGEP::Unite().Vue().Curseur(0); c.Suivant();)
      p.push_back(std::to_string(c.Numero()) + " " + c->NumeroIndividu.str() + (c->Traite ? " traité" : ""));
    return p;
  };
  // One of them no longer processed, as after its teacher was unlinked.
  {
    auto premier = WinProfesseurGEP::Unite().Vue().Curseur(0);
    ASSERT_TRUE(premier.Suivant());
    ASSERT_TRUE(WinProfesseurGEP::Unite().AllerA(premier.Numero()));
    ASSERT_TRUE(WinProfesseurGEP::ModifierTraiteProfesseurGEPCourant(false));
  }
  const std::vector<std::string> avant = professeursGEP();
  ASSERT_FALSE(avant.empty());
  const auto completer = ImportExport::Services.Completer;
  ImportExport::Services.Completer = [&completer](TImportExport& ie) -> PErreurStatut {
    completer(ie);
    return std::make_unique<TErreurStatut>("échec de la complétion",
                                           TErreurStatut::StatutErreur | TErreurStatut::StatutARapporter);
  };
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  {
    TImportExport ie;
    EXPECT_FALSE(ie.Importer(0, 3));
  }
  ImportExport::Services.Completer = completer;
  EXPECT_EQ(professeursGEP(), avant);
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, "échec de la complétion");
}

}  // namespace
}  // namespace zem::tests
