// The links between the records of the small school and imported records:
// each removal and link with the processed marks it leaves, the subjects
// added or replaced from imported ones, the election modality of courses,
// the conformity of courses to the formations and the divisions of a
// service.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/exchange/gep/screens/CorrespondancesGEP.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"

namespace zem::tests::wingep {
namespace {

// ---- Courses

// A service stays processed while another course still implements it; the
// last course's removal takes its mark.
TEST_F(CorrespondancesGEP, AServiceLosesItsMarkWithItsLastCourse) {
  const std::uint32_t ma = Matiere("MA");
  const std::uint32_t s = Service("S1", false, d6A_);
  const std::uint32_t c1 = Cours(ma, {{RC::Classe, e_.c6A}});
  const std::uint32_t c2 = Cours(ma, {{RC::Classe, e_.c6A}});
  ASSERT_TRUE(CS::CreerRelationCoursServiceGEP(c1, s));
  ASSERT_TRUE(CS::CreerRelationCoursServiceGEP(c2, s));
  SupprimerCours(c1);
  EXPECT_FALSE(CS::AllerALaRelationCoursServiceGEP(c1, s));
  EXPECT_TRUE(CS::AllerALaRelationCoursServiceGEP(c2, s));
  EXPECT_TRUE(Traite(s));
  SupprimerCours(c2);
  EXPECT_FALSE(CS::AllerALaRelationCoursServiceGEP(c2, s));
  EXPECT_FALSE(Traite(s));
}

// The group name of a course's only teacher goes with the group service of
// that name; two teachers keep theirs; a class council is left alone.
TEST_F(CorrespondancesGEP, TheOnlyTeachersGroupNameGoesWithItsService) {
  const std::uint32_t ma = Matiere("MA");
  const std::uint32_t g = GroupeGEP("G1");
  const std::uint32_t dupont = Professeur("Dupont"), martin = Professeur("Martin");
  struct Cas {
    const char* nom;
    std::vector<std::uint32_t> professeurs;
    const char* reste;
    std::uint8_t election;  // two services of one group differ by it
  };
  const Cas cas[] = {{"seul", {dupont}, "", 2}, {"deux", {dupont, martin}, "G1", 3}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::uint32_t s = Service(c.nom, true, g, c.election);
    std::vector<std::pair<std::uint8_t, std::uint32_t>> r{{RC::Classe, e_.c6A}};
    for (const std::uint32_t p : c.professeurs) r.push_back({RC::Professeur, p});
    const std::uint32_t cours = Cours(ma, r);
    ASSERT_NE(s, 0u);
    ASSERT_NE(cours, 0u);
    ASSERT_TRUE(CS::CreerRelationCoursServiceGEP(cours, s));
    for (const std::uint32_t l : RC::RelationsDuCours(cours, RC::Professeur))
      ASSERT_TRUE(RC::ModifierNomGroupeRelation(l, "G1"));
    SupprimerCours(cours);
    EXPECT_EQ(NomGroupeDuProfesseur(cours, dupont), c.reste);
    EXPECT_FALSE(CS::AllerALaRelationCoursServiceGEP(cours, s));
    EXPECT_FALSE(Traite(s));
  }
}

// ---- Groups, classes and parts

// A GEP group shared by two groups stays processed while one still holds it.
TEST_F(CorrespondancesGEP, AGEPGroupSharedByTwoGroupsKeepsItsMarkUntilTheLastGoes) {
  const std::uint32_t g = GroupeGEP("EURO");
  LierGroupe(e_.euro, g);
  LierGroupe(e_.soutien, g);
  TInfosRessourceParcourue infos;
  infos.Genre = TGenreRessource::Groupe;
  infos.Numero = e_.euro;
  WinGEP::SupprimerCorrespondanceRessource(infos);
  EXPECT_EQ(WinGroupe::Unite().Valeur(e_.euro, &TGroupe::GroupeGEP), 0u);
  EXPECT_EQ(WinGroupe::Unite().Valeur(e_.euro, &TGroupe::NomGroupeGEP), "");
  EXPECT_TRUE(TraiteGroupe(g));
  infos.Numero = e_.soutien;
  WinGEP::SupprimerCorrespondanceRessource(infos);
  EXPECT_FALSE(TraiteGroupe(g));
}

// A class or part held by a group other than the protected one keeps its
// link and its courses' links; otherwise both go.
TEST_F(CorrespondancesGEP, AClassHeldByAnotherGroupKeepsItsLink) {
  const std::uint32_t d5B = Division("5B", false);
  const std::uint32_t ma = Matiere("MA");
  const std::uint32_t s = Service("S5B", false, d5B);
  LierClasse(e_.c5B, d5B);
  const std::uint32_t cours = Cours(ma, {{RC::Classe, e_.c5B}});
  ASSERT_TRUE(CS::CreerRelationCoursServiceGEP(cours, s));
  // 5B is in Euro only.
  struct Cas {
    const char* nom;
    std::uint32_t protege;
    bool garde;
  };
  const Cas cas[] = {{"held by Euro", e_.soutien, true}, {"Euro protected", e_.euro, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TInfosRessourceParcourue infos;
    infos.Genre = TGenreRessource::Classe;
    infos.Numero = e_.c5B;
    WinGEP::SupprimerCorrespondanceRessource(infos, c.protege);
    EXPECT_EQ(WinClasse::Unite().Valeur(e_.c5B, &TClasse::DivisionGEP), c.garde ? d5B : 0u);
    EXPECT_EQ(TraiteDivision(d5B), c.garde);
    EXPECT_EQ(CS::AllerALaRelationCoursServiceGEP(cours, s), c.garde);
  }
}

// Removing a class's link undoes those of the groups that hold it and of its
// parts, and the courses of each lose theirs.
TEST_F(CorrespondancesGEP, AClassRemovalReachesItsGroupsAndParts) {
  const std::uint32_t ang = Division("6A ANG", true);
  const std::uint32_t g = GroupeGEP("EURO");
  ASSERT_TRUE(WinGroupe::CreerGroupe("Tous"));
  const std::uint32_t tous = WinGroupe::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(tous, e_.c6A, RC::Classe));
  LierClasse(e_.c6A, d6A_);
  LierGroupe(tous, g);
  ASSERT_TRUE(WinPartieDeClasse::AllerALaPartieDeClasse(e_.anglais));
  ASSERT_TRUE(WinPartieDeClasse::ModifierDivisionGEPPartieDeClasseCourante(ang));
  const std::uint32_t ma = Matiere("MA");
  const std::uint32_t s = Service("SG", true, g);
  const std::uint32_t cours = Cours(ma, {{RC::Groupe, tous}});
  ASSERT_TRUE(CS::CreerRelationCoursServiceGEP(cours, s));
  ASSERT_TRUE(WinClasse::AllerALaClasse(e_.c6A));
  WinGEP::SupprimerCorrespondanceClasse();
  EXPECT_EQ(WinClasse::Unite().Valeur(e_.c6A, &TClasse::DivisionGEP), 0u);
  EXPECT_EQ(WinPartieDeClasse::Unite().Valeur(e_.anglais, &TPartieDeClasse::DivisionGEP), 0u);
  EXPECT_EQ(WinGroupe::Unite().Valeur(tous, &TGroupe::GroupeGEP), 0u);
  EXPECT_FALSE(TraiteDivision(d6A_));
  EXPECT_FALSE(TraiteGroupe(g));
  EXPECT_FALSE(CS::AllerALaRelationCoursServiceGEP(cours, s));
  EXPECT_EQ(WinClasse::Unite().NumeroCourant(), e_.c6A);
}

// A class linked to a division takes its name and its students without a
// class; the class it took the division from loses it, and the division the
// class left loses its mark.
TEST_F(CorrespondancesGEP, AClassLinkedToADivisionTakesItFromAnother) {
  const std::uint32_t d5B = Division("5B", false);
  LierClasse(e_.c5B, d6A_);
  LierClasse(e_.c6A, d5B);
  const std::uint32_t eleve = EleveDeTest("Durand", "Paul");
  ASSERT_TRUE(WinEleve::AllerAuEleve(eleve));
  ASSERT_TRUE(WinEleve::ModifierNomDivisionGEPEleveCourant("6A"));
  ASSERT_TRUE(WinClasse::AllerALaClasse(e_.c6A));
  ASSERT_TRUE(WinDivisionGEP::AllerALaDivisionGEP(d6A_));
  EXPECT_TRUE(WinGEP::MettreEnCorrespondanceClasse());
  EXPECT_EQ(WinClasse::Unite().Valeur(e_.c6A, &TClasse::DivisionGEP), d6A_);
  EXPECT_EQ(WinClasse::Unite().Valeur(e_.c6A, &TClasse::NomDivisionGEP), "6A");
  EXPECT_EQ(WinClasse::Unite().Valeur(e_.c5B, &TClasse::DivisionGEP), 0u);
  EXPECT_TRUE(TraiteDivision(d6A_));
  EXPECT_FALSE(TraiteDivision(d5B));
  EXPECT_EQ(WinRelationRessourceEleve::ClasseDeLEleve(eleve), e_.c6A);
}

// ---- Teachers

// A GEP teacher chosen for B after A ends linked to B only; the GEP teacher
// B leaves loses its mark once no teacher holds it.
TEST_F(CorrespondancesGEP, AGEPTeacherMovedFromAToB) {
  const std::uint32_t a = Professeur("A"), b = Professeur("B");
  const std::uint32_t x = ProfesseurGEP("X"), y = ProfesseurGEP("Y");
  auto lier = [&](std::uint32_t p, std::uint32_t g) {
    ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(p));
    ASSERT_TRUE(WinProfesseurGEP::AllerAuProfesseurGEP(g));
    EXPECT_TRUE(WinGEP::MettreEnCorrespondanceProfesseur(etab_));
  };
  lier(a, x);
  lier(b, y);
  EXPECT_TRUE(TraiteProf(x));
  EXPECT_TRUE(TraiteProf(y));
  lier(b, x);
  EXPECT_EQ(RP::ProfesseurGEPDeProfesseur(b, etab_), x);
  EXPECT_EQ(RP::ProfesseurGEPDeProfesseur(a, etab_), 0u);
  EXPECT_EQ(RP::NombreDeProfesseursDeProfesseurGEP(x), 1u);
  EXPECT_TRUE(TraiteProf(x));
  EXPECT_FALSE(TraiteProf(y));
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(b));
  WinGEP::SupprimerCorrespondanceProfesseur(etab_);
  EXPECT_FALSE(TraiteProf(x));
}

// The teacher chooser: a GEP teacher links, the none row unlinks, a cancel
// changes nothing; the list is refreshed after a validation only.
TEST_F(CorrespondancesGEP, TheTeacherChooserLinksUnlinksOrLeaves) {
  const std::uint32_t a = Professeur("A");
  const std::uint32_t x = ProfesseurGEP("X");
  struct Cas {
    const char* nom;
    bool valide;
    std::uint32_t choix;
    std::uint32_t lie;
    int rafraichi;
  };
  const Cas cas[] = {{"chosen", true, x, x, 1}, {"cancelled", false, 0, x, 0}, {"none", true, 0, 0, 1}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    int rafraichi = 0;
    WinGEP::Services.ChoisirRessourceGEP = [&](WinGEP::TChoixGEP genre, std::uint32_t, std::uint32_t& choix) {
      EXPECT_EQ(genre, WinGEP::TChoixGEP::Professeur);
      choix = c.choix;
      return c.valide;
    };
    WinGEP::Services.RafraichirListe = [&](WinGEP::TChoixGEP) { ++rafraichi; };
    ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(a));
    EXPECT_EQ(WinGEP::ChoisirCorrespondanceProfesseur(etab_), c.valide);
    EXPECT_EQ(RP::ProfesseurGEPDeProfesseur(a, etab_), c.lie);
    EXPECT_EQ(TraiteProf(x), c.lie != 0);
    EXPECT_EQ(rafraichi, c.rafraichi);
  }
}

// ---- Subjects

// A GEP subject serving two subjects keeps its mark until both leave it; a
// subject linked to another GEP subject leaves the first.
TEST_F(CorrespondancesGEP, AGEPSubjectKeepsItsMarkWhileASubjectIsLinked) {
  const std::uint32_t fr = MatiereGEP("0201", "FRANCAIS");
  const std::uint32_t ma1 = Matiere("MA1"), ma2 = Matiere("MA2");
  for (const std::uint32_t m : {ma1, ma2}) {
    ASSERT_TRUE(WinMatiere::AllerALaMatiere(m));
    EXPECT_TRUE(WinGEP::MettreEnCorrespondanceMatiere(etab_, maths_));
  }
  EXPECT_TRUE(TraiteMatiere(maths_));
  ASSERT_TRUE(WinMatiere::AllerALaMatiere(ma1));
  EXPECT_TRUE(WinGEP::MettreEnCorrespondanceMatiere(etab_, fr));
  EXPECT_EQ(RM::MatiereGEPDeMatiere(ma1, etab_), fr);
  EXPECT_TRUE(TraiteMatiere(maths_));
  ASSERT_TRUE(WinMatiere::AllerALaMatiere(ma2));
  EXPECT_FALSE(WinGEP::MettreEnCorrespondanceMatiere(etab_, 0));
  EXPECT_EQ(RM::MatiereGEPDeMatiere(ma2, etab_), 0u);
  EXPECT_FALSE(TraiteMatiere(maths_));
  EXPECT_TRUE(TraiteMatiere(fr));
}

// Adding or replacing a subject from a GEP subject no subject stands for.
TEST_F(CorrespondancesGEP, ASubjectAddedOrReplacedFromAGEPSubject) {
  const std::uint32_t ancienne = MatiereGEP("0999", "ANCIENNE");
  struct Cas {
    const char* nom;
    bool ajouter;
    const char* codeExistant;  // a subject of the GEP code already there
    bool lie;
    const char* message;
  };
  const Cas cas[] = {
      {"added", true, nullptr, true, nullptr},
      {"replaced", false, nullptr, true, nullptr},
      {"replaced, code used", false, "0613", false, "WinGEPMatiereExisteDeja"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::size_t avant = Textes().size();
    if (c.message) reponses_.Repondre(mrOk);
    const std::uint32_t courante = Matiere(("X" + std::string(c.nom).substr(0, 4)).c_str());
    ASSERT_TRUE(WinMatiere::AllerALaMatiere(courante));
    ASSERT_TRUE(WinGEP::MettreEnCorrespondanceMatiere(etab_, ancienne));
    std::uint32_t gardee = 0;
    if (c.codeExistant) gardee = WinMatiere::CreerMatiere(c.codeExistant, "MATHS") ? WinMatiere::Unite().NumeroCourant() : 0;
    ASSERT_TRUE(WinMatiere::AllerALaMatiere(courante));
    std::uint32_t choisie = 0;
    WinGEP::Services.ChoisirRessourceGEP = [&](WinGEP::TChoixGEP genre, std::uint32_t, std::uint32_t& choix) {
      EXPECT_EQ(genre, WinGEP::TChoixGEP::MatiereSansEquivalent);
      choix = maths_;
      return true;
    };
    WinGEP::Services.SelectionnerMatiere = [&](std::uint32_t m, bool) { choisie = m; };
    EXPECT_TRUE(WinGEP::AjouterOuRemplacerParMatiereGEP(c.ajouter, etab_));
    std::vector<std::string> textes = Textes();
    textes.erase(textes.begin(), textes.begin() + static_cast<std::ptrdiff_t>(avant));
    if (c.message) {
      ASSERT_EQ(textes.size(), 1u);
      EXPECT_EQ(textes[0], Traduction::Traduire(c.message));
      EXPECT_EQ(choisie, 0u);
      EXPECT_EQ(RM::MatiereGEPDeMatiere(courante, etab_), ancienne);
    } else {
      EXPECT_TRUE(textes.empty());
      ASSERT_NE(choisie, 0u);
      EXPECT_EQ(c.ajouter, choisie != courante);
      EXPECT_EQ(WinMatiere::Unite().Valeur(choisie, &TMatiere::Code), "0613");
      EXPECT_EQ(WinMatiere::Unite().Valeur(choisie, &TMatiere::Libelle), "MATHS");
      EXPECT_EQ(RM::MatiereGEPDeMatiere(choisie, etab_), maths_);
      EXPECT_TRUE(TraiteMatiere(maths_));
      // A replaced subject leaves its former GEP subject.
      EXPECT_EQ(RM::MatiereGEPDeMatiere(courante, etab_), c.ajouter ? ancienne : maths_);
      EXPECT_EQ(TraiteMatiere(ancienne), c.ajouter);
      // What was made is undone for the next case.
      ASSERT_TRUE(WinMatiere::AllerALaMatiere(choisie));
      ASSERT_TRUE(WinMatiere::ModifierCodeEtLibelleMatiereCourante("Z" + std::string(c.nom).substr(0, 3), c.nom));
      WinGEP::SupprimerCorrespondanceMatiere(etab_);
      ASSERT_TRUE(WinMatiere::AllerALaMatiere(courante));
      WinGEP::SupprimerCorrespondanceMatiere(etab_);
    }
    if (gardee) {
      ASSERT_TRUE(WinMatiere::SupprimerMatiere(gardee, true));
    }
  }
}

// Every GEP subject has an equivalent: the message with the source's name,
// and nothing chosen.
TEST_F(CorrespondancesGEP, NoGEPSubjectWithoutEquivalentIsTold) {
  ASSERT_TRUE(WinMatiere::CreerMatiere("0613", "Autre"));
  reponses_.Repondre(mrOk);
  bool demande = false;
  WinGEP::Services.ChoisirRessourceGEP = [&](WinGEP::TChoixGEP, std::uint32_t, std::uint32_t&) {
    return demande = true;
  };
  EXPECT_FALSE(WinGEP::AjouterOuRemplacerParMatiereGEP(true, etab_));
  EXPECT_FALSE(demande);
  ASSERT_EQ(Textes().size(), 1u);
  EXPECT_NE(Textes()[0].find("GEP"), std::string::npos);
}

// ---- Election modality and conformity

// The modality of a subject's courses: the lowest one of its GEP subject in
// the first formation of the class's division that has it; none without.
TEST_F(CorrespondancesGEP, TheElectionModalityOfASubjectsCourses) {
  const std::uint32_t ma = Matiere("MA");
  const std::uint32_t mef1 = ArticleMEFGEP("10010012110"), mef2 = ArticleMEFGEP("10010012111");
  ASSERT_TRUE(WinRelationDivisionMEFGEP::CreerRelationDivisionMEFGEP(d6A_, mef1));
  ASSERT_TRUE(WinRelationDivisionMEFGEP::CreerRelationDivisionMEFGEP(d6A_, mef2));
  ASSERT_TRUE(WinRelationMatiereMEFGEP::CreerRelationMatiereMEFGEP(maths_, mef2, 3));
  ASSERT_TRUE(WinRelationMatiereMEFGEP::CreerRelationMatiereMEFGEP(maths_, mef2, 2));
  LierClasse(e_.c6A, d6A_);
  const std::uint32_t enClasse = Cours(ma, {{RC::Classe, e_.c6A}});
  const std::uint32_t enPartie = Cours(ma, {{RC::PartieDeClasse, e_.g1}});
  const std::uint32_t ailleurs = Cours(ma, {{RC::Classe, e_.c5B}});
  WinCours::Unite().Modifier(ailleurs, WinCours::ChampModaliteDElection, std::uint8_t{4});
  ASSERT_TRUE(WinMatiere::AllerALaMatiere(ma));
  EXPECT_TRUE(WinGEP::MettreEnCorrespondanceMatiere(etab_, maths_));
  auto modalite = [](std::uint32_t c) { return WinCours::Unite().Valeur(c, &TCours::ModaliteDElection); };
  EXPECT_EQ(modalite(enClasse), 2);
  EXPECT_EQ(modalite(enPartie), 2);
  EXPECT_EQ(modalite(ailleurs), 0);
  ASSERT_TRUE(WinMatiere::AllerALaMatiere(ma));
  WinGEP::SupprimerCorrespondanceMatiere(etab_);
  EXPECT_EQ(modalite(enClasse), 0);
  EXPECT_EQ(modalite(enPartie), 0);
}

// A course fits the formations when, for each subject it teaches, one of its
// classes has a formation offering that subject with the course's modality:
// the imported formations of the class's division, or the base's own
// formations; a parent through its children; councils and courses without
// class always fit.
TEST_F(CorrespondancesGEP, TheConformityOfCoursesToTheFormations) {
  const std::uint32_t ma = Matiere("MA"), fr = Matiere("FR");
  const std::uint32_t mefGEP = ArticleMEFGEP("10010012110");
  ASSERT_TRUE(WinRelationDivisionMEFGEP::CreerRelationDivisionMEFGEP(d6A_, mefGEP));
  ASSERT_TRUE(WinRelationMatiereMEFGEP::CreerRelationMatiereMEFGEP(maths_, mefGEP, 2));
  LierClasse(e_.c6A, d6A_);
  ASSERT_TRUE(WinMatiere::AllerALaMatiere(ma));
  ASSERT_TRUE(WinGEP::MettreEnCorrespondanceMatiere(etab_, maths_));
  // The base's own formation of 5B offers MA with modality 2, and FR only
  // switched off.
  ASSERT_TRUE(WinMEF::CreerMEF("C1", "C2", "6E", "SIXIEME", true));
  const std::uint32_t mef = WinMEF::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationClasseMEF::CreerRelationClasseMEF(e_.c5B, mef));
  ASSERT_TRUE(WinRelationMatiereMEF::CreerRelationMatiereMEF(0, ma, mef, false));
  ASSERT_TRUE(WinRelationMatiereMEF::ModifierModaliteDElectionRelationMatiereMEFCourante(2));
  ASSERT_TRUE(WinRelationMatiereMEF::CreerRelationMatiereMEF(0, fr, mef, false));
  ASSERT_TRUE(WinRelationMatiereMEF::ModifierModaliteDElectionRelationMatiereMEFCourante(2));
  ASSERT_TRUE(WinRelationMatiereMEF::ModifierDesactiveeRelationMatiereMEFCourante(true));
  auto modalite = [](std::uint32_t c, std::uint8_t m) {
    WinCours::Unite().Modifier(c, WinCours::ChampModaliteDElection, m);
  };
  struct Cas {
    const char* nom;
    std::uint32_t matiere;
    std::uint8_t genre;
    std::uint32_t ressource;
    std::uint8_t modalite;
    bool depuisGEP;
    bool nonConforme;
  };
  const Cas cas[] = {
      {"GEP, offered", ma, RC::Classe, e_.c6A, 2, true, false},
      {"GEP, other modality", ma, RC::Classe, e_.c6A, 3, true, true},
      {"GEP, through a part", ma, RC::PartieDeClasse, e_.g1, 2, true, false},
      {"GEP, class without division", ma, RC::Classe, e_.c5B, 2, true, true},
      {"GEP, through a group", ma, RC::Groupe, e_.euro, 2, true, false},
      {"base, offered", ma, RC::Classe, e_.c5B, 2, false, false},
      {"base, other modality", ma, RC::Classe, e_.c5B, 3, false, true},
      {"base, switched off", fr, RC::Classe, e_.c5B, 2, false, true},
      {"base, class without formation", ma, RC::Classe, e_.c6A, 2, false, true},
      {"no class", ma, RC::Professeur, Professeur("Dupont"), 3, true, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::uint32_t cours = Cours(c.matiere, {{c.genre, c.ressource}});
    ASSERT_NE(cours, 0u);
    modalite(cours, c.modalite);
    ASSERT_TRUE(WinCours::AllerAuCours(cours));
    EXPECT_EQ(WinGEP::CoursCourantNonConformeAuxMEFS(c.depuisGEP), c.nonConforme);
  }
  // A class council always fits; a parent fits as its children do.
  const std::uint32_t conseil = Cours(ma, {{RC::Classe, e_.c6A}});
  modalite(conseil, 3);
  ASSERT_TRUE(WinCours::AllerAuCours(conseil));
  WinCours::Unite().Tampon()->StatutCours = WinCours::ConseilDeClasse;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  EXPECT_FALSE(WinGEP::CoursCourantNonConformeAuxMEFS(true));
}

// The divisions of a service: its own, or those of its group, a part given
// as its division, each once, as ranks in name order.
TEST_F(CorrespondancesGEP, TheDivisionsOfAService) {
  const std::uint32_t d5B = Division("5B", false);
  const std::uint32_t ang = Division("5B ANG", true);
  ASSERT_TRUE(WinRelationGroupeDivisionGEP::CreerRelationGroupeDivisionGEP(false, d5B, ang));
  const std::uint32_t g = GroupeGEP("EURO");
  ASSERT_TRUE(WinRelationGroupeDivisionGEP::CreerRelationGroupeDivisionGEP(true, g, d6A_));
  ASSERT_TRUE(WinRelationGroupeDivisionGEP::CreerRelationGroupeDivisionGEP(true, g, ang));
  struct Cas {
    const char* nom;
    bool groupe;
    std::uint32_t cible;
    std::vector<std::uint32_t> rangs;  // 5B before 6A in name order
  };
  const Cas cas[] = {{"division", false, d6A_, {2}}, {"group", true, g, {1, 2}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::uint32_t s = Service(c.nom, c.groupe, c.cible);
    ASSERT_TRUE(SG::AllerAuServiceGEP(s));
    TListeNumeros liste;
    InitialiserListe(liste);
    WinGEP::AjouterDivisionsDuServiceGEP(liste);
    std::vector<std::uint32_t> rangs;
    for (std::uint32_t i = 1; i <= liste.Nombre; ++i) rangs.push_back(liste.Valeur(i));
    LibererListe(liste);
    EXPECT_EQ(rangs, c.rangs);
  }
}

// ---- The hooks these rules fill

// The course sheet, the resource transformations, the extraction and the
// services' computation reach the rules once the module has started.
TEST_F(CorrespondancesGEP, TheCallersHooksReachTheRules) {
  const std::uint32_t ma = Matiere("MA");
  const std::uint32_t s = Service("S1", false, d6A_);
  const std::uint32_t cours = Cours(ma, {{RC::Classe, e_.c6A}});
  ASSERT_TRUE(CS::CreerRelationCoursServiceGEP(cours, s));
  ASSERT_TRUE(WinEdite::Services.SupprimerCorrespondanceGEP);
  WinEdite::Services.SupprimerCorrespondanceGEP(cours);
  EXPECT_FALSE(CS::AllerALaRelationCoursServiceGEP(cours, s));
  EXPECT_FALSE(Traite(s));
  // A class turned into a part leaves its division.
  LierClasse(e_.c6A, d6A_);
  ASSERT_TRUE(WinResso::ServicesTransformation.EffacerCorrespondanceGEP);
  WinResso::ServicesTransformation.EffacerCorrespondanceGEP(RC::Classe, e_.c6A);
  EXPECT_EQ(WinClasse::Unite().Valeur(e_.c6A, &TClasse::DivisionGEP), 0u);
  EXPECT_FALSE(TraiteDivision(d6A_));
  // The extraction's test: a course of a class without formation.
  ASSERT_TRUE(WinExtra::Services.CoursCourantNonConformeMEF);
  ASSERT_TRUE(WinCours::AllerAuCours(cours));
  EXPECT_TRUE(WinExtra::Services.CoursCourantNonConformeMEF());
  // The services' computation: the GEP subject of the current establishment,
  // the modality "CG".
  ASSERT_TRUE(WinMatiere::AllerALaMatiere(ma));
  ASSERT_TRUE(WinGEP::MettreEnCorrespondanceMatiere(etab_, maths_));
  ASSERT_TRUE(WinServi::ServicesGEP.MatiereGEPDeMatiere);
  EXPECT_EQ(WinServi::ServicesGEP.MatiereGEPDeMatiere(ma), maths_);
  EXPECT_EQ(WinServi::ServicesGEP.ModaliteGEPCoursGeneral(), cg_);
}

// ---- Group rules

// Compatibility: the counts, classes through their division or its mother,
// parts through their own division or their class's; the test writes
// nothing, the base not even marked changed.
TEST_F(GroupesGEP, TheCompatibilityOfAGroupWithAGEPGroupWritesNothing) {
  const std::uint32_t trois = GroupeGEPDe("TROIS", {d5B_, ang_, d6A_});
  const std::uint32_t classes = GroupeGEPDe("CLASSES", {d5B_, d6A_});
  const std::uint32_t seul5B = GroupeGEPDe("SEUL5B", {d5B_});
  const std::uint32_t partage = GroupeDe("Partage", {{RC::PartieDeClasse, e_.anglais},
                                                     {RC::PartieDeClasse, e_.allemand}});
  const std::uint32_t all = Division("6A ALL", true);
  ASSERT_TRUE(WinRelationGroupeDivisionGEP::CreerRelationGroupeDivisionGEP(false, d6A_, all));
  const std::uint32_t deuxParties = GroupeGEPDe("PARTIES", {ang_, all});
  struct Cas {
    const char* nom;
    std::uint32_t groupe, groupeGEP;
    bool compatible;
  };
  const Cas cas[] = {
      {"part through its class's mother division", e_.euro, euroGEP_, true},
      {"three divisions for two components", e_.euro, trois, false},
      {"part through its class's division", e_.euro, classes, true},
      {"part of another class", e_.soutien, seul5B, false},
      {"parts sharing a class", partage, deuxParties, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::uint64_t avant = WinPartieDeClasse::Unite().Modification();
    EXPECT_EQ(WinGEP::GroupeCompatibleAvecGroupeGEP(c.groupe, c.groupeGEP), c.compatible);
    EXPECT_EQ(WinPartieDeClasse::Unite().Modification(), avant);
    EXPECT_EQ(DivisionDeLaPartie(e_.anglais), 0u);
  }
  // A class without division matches nothing.
  ASSERT_TRUE(WinClasse::AllerALaClasse(e_.c5B));
  ASSERT_TRUE(WinClasse::ModifierDivisionGEPClasseCourante(0));
  EXPECT_FALSE(WinGEP::GroupeCompatibleAvecGroupeGEP(e_.euro, euroGEP_));
}

// Linking: the confirmation, then the link with its processed mark and the
// part matched through its class given its division; declined, nothing.
TEST_F(GroupesGEP, LinkingAGroupGivesItsPartsTheirDivision) {
  struct Cas {
    const char* nom;
    std::int32_t reponse;
    bool lie;
  };
  for (const Cas& c : {Cas{"declined", mrNo, false}, Cas{"confirmed", mrYes, true}}) {
    SCOPED_TRACE(c.nom);
    reponses_.Repondre(c.reponse);
    Etablir(e_.euro, euroGEP_);
    EXPECT_EQ(GroupeGEPDuGroupe(e_.euro), c.lie ? euroGEP_ : 0u);
    EXPECT_EQ(WinGroupe::Unite().Valeur(e_.euro, &TGroupe::NomGroupeGEP), c.lie ? "EURO" : "");
    EXPECT_EQ(TraiteGroupe(euroGEP_), c.lie);
    EXPECT_EQ(DivisionDeLaPartie(e_.anglais), c.lie ? ang_ : 0u);
    EXPECT_EQ(WinPartieDeClasse::Unite().Valeur(e_.anglais, &TPartieDeClasse::NomDivisionGEP),
              c.lie ? "6A ANG" : "");
  }
  // Counts that differ: told, nothing changes.
  const std::uint32_t trois = GroupeGEPDe("TROIS", {d5B_, ang_, d6A_});
  reponses_.Repondre(mrOk);
  const std::size_t avant = Textes().size();
  Etablir(e_.euro, trois);
  ASSERT_EQ(Nouveaux(avant).size(), 1u);
  EXPECT_NE(Nouveaux(avant)[0].find(Traduction::Traduire("WinGEPNombreComposantesDifferent")), std::string::npos);
  EXPECT_EQ(GroupeGEPDuGroupe(e_.euro), euroGEP_);
}

// Another group holds the GEP group: Oui merges through the identification
// of groups, Non then Oui shares the GEP group (the first holder keeps its
// link), Non then Non and Annuler leave everything.
TEST_F(GroupesGEP, AnotherHolderOffersTheMergeOrTheSharing) {
  const std::uint32_t euro2 = GroupeDe("Euro2", {{RC::Classe, e_.c5B}, {RC::PartieDeClasse, e_.anglais}});
  reponses_.Repondre(mrYes);
  Etablir(e_.euro, euroGEP_);
  ASSERT_EQ(GroupeGEPDuGroupe(e_.euro), euroGEP_);
  struct Cas {
    const char* nom;
    std::vector<std::int32_t> reponses;
    bool identifies;
    bool lie;
  };
  const Cas cas[] = {
      {"cancelled", {mrCancel}, false, false},
      {"not merged, not confirmed", {mrNo, mrNo}, false, false},
      {"merged", {mrYes}, true, false},
      {"not merged, confirmed", {mrNo, mrYes}, false, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> identifies;
    WinGEP::Services.IdentifierGroupes = [&](std::uint32_t a, std::uint32_t b) { identifies.push_back({a, b}); };
    for (const std::int32_t r : c.reponses) reponses_.Repondre(r);
    Etablir(euro2, euroGEP_);
    EXPECT_EQ(reponses_.ReponsesRestantes(), 0);
    EXPECT_EQ(identifies.size(), c.identifies ? 1u : 0u);
    if (c.identifies) {
      EXPECT_EQ(identifies[0].first, euro2);
      EXPECT_EQ(identifies[0].second, e_.euro);
    }
    EXPECT_EQ(GroupeGEPDuGroupe(euro2), c.lie ? euroGEP_ : 0u);
    EXPECT_EQ(GroupeGEPDuGroupe(e_.euro), euroGEP_);
    EXPECT_EQ(DivisionDeLaPartie(e_.anglais), ang_);
  }
}

// Under the naming option a linked group takes its GEP group's name, with
// one more "_" in front while the name is taken; once the name of sixteen
// "_" is taken too the group keeps its name, and the message says so.
TEST_F(GroupesGEP, RenamingPrefixesAndStopsAtSixteenUnderscores) {
  WinGEP::OptionNommerGroupes = true;
  struct Cas {
    const char* nom;
    std::size_t pris;  // names "EURO", "_EURO"... taken beforehand
    std::string attendu;
    const char* message;
  };
  const Cas cas[] = {
      {"free", 0, "EURO", nullptr},
      {"taken once", 1, "_EURO", "WinGEPSAppelleraDesormais"},
      {"taken twice", 2, "__EURO", "WinGEPSAppelleraDesormais"},
      {"every candidate taken", 17, "Europe", "WinGEPGardeSonNom"},
  };
  // A name apart from the GEP group's, letter case aside.
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(e_.euro));
  ASSERT_TRUE(WinGroupe::ModifierNomGroupeCourant("Europe"));
  LierGroupe(e_.euro, euroGEP_);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::vector<std::uint32_t> pris;
    for (std::size_t k = 0; k < c.pris; ++k) {
      ASSERT_TRUE(WinGroupe::CreerGroupe((std::string(k, '_') + "EURO").substr(0, 16)));
      pris.push_back(WinGroupe::Unite().NumeroCourant());
    }
    if (c.message) reponses_.Repondre(mrOk);
    const std::size_t avant = Textes().size();
    // Already linked: only the renaming happens.
    Etablir(e_.euro, euroGEP_);
    EXPECT_EQ(GroupeGEPDuGroupe(e_.euro), euroGEP_);
    EXPECT_EQ(WinGroupe::Unite().Valeur(e_.euro, &TGroupe::Nom), c.attendu);
    const std::vector<std::string> textes = Nouveaux(avant);
    if (c.message) {
      ASSERT_EQ(textes.size(), 1u);
      EXPECT_NE(textes[0].find(Traduction::Traduire(c.message)), std::string::npos);
      EXPECT_NE(textes[0].find("'Europe'"), std::string::npos);
    } else {
      EXPECT_TRUE(textes.empty());
    }
    for (const std::uint32_t n : pris) ASSERT_TRUE(WinGroupe::SupprimerGroupe(n, true));
    ASSERT_TRUE(WinGroupe::AllerAuGroupe(e_.euro));
    ASSERT_TRUE(WinGroupe::ModifierNomGroupeCourant("Europe"));
  }
}

// The automatic correspondence links each group to the GEP group of its
// name held by no group when it matches it, and counts those that do not.
TEST_F(GroupesGEP, TheAutomaticCorrespondenceLinksByNameAndCountsFailures) {
  // Soutien (part G1) has a GEP group of its name made of 5B: a failure.
  const std::uint32_t soutienGEP = GroupeGEPDe("Soutien", {d5B_});
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(e_.euro));
  ASSERT_TRUE(WinGroupe::ModifierNomGroupeCourant("Langues"));
  const std::uint32_t euro = GroupeGEPDe("Langues", {d5B_, ang_});
  // "Tous" is held already by another group: left alone, not counted.
  const std::uint32_t tous = GroupeDe("Tous", {{RC::Classe, e_.c6A}});
  const std::uint32_t tousGEP = GroupeGEPDe("Tous", {d6A_});
  const std::uint32_t autre = GroupeDe("Autre", {{RC::Classe, e_.c6A}});
  LierGroupe(autre, tousGEP);
  reponses_.Repondre(mrOk);
  const std::size_t avant = Textes().size();
  WinGEP::EtablirCorrespondancesAutomatiquesGroupes(etab_);
  EXPECT_EQ(GroupeGEPDuGroupe(e_.euro), euro);
  EXPECT_EQ(DivisionDeLaPartie(e_.anglais), ang_);
  EXPECT_EQ(GroupeGEPDuGroupe(e_.soutien), 0u);
  EXPECT_EQ(GroupeGEPDuGroupe(tous), 0u);
  EXPECT_FALSE(TraiteGroupe(soutienGEP));
  const std::vector<std::string> textes = Nouveaux(avant);
  ASSERT_EQ(textes.size(), 1u);
  EXPECT_EQ(textes[0], Traduction::TraduireFormat("WinGEPNgroupesCorrespondanceImpossible", 1));
}

// The removal of a group's link, asked or not; a part another group holds
// keeps its division; after a change of components the link goes unasked.
TEST_F(GroupesGEP, AGroupsLinkRemovedAndChecked) {
  const std::uint32_t euro2 = GroupeDe("Euro2", {{RC::Classe, e_.c5B}, {RC::PartieDeClasse, e_.anglais}});
  reponses_.Repondre(mrYes);
  Etablir(e_.euro, euroGEP_);
  ASSERT_EQ(DivisionDeLaPartie(e_.anglais), ang_);
  reponses_.Repondre(mrNo);
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(e_.euro));
  WinGEP::SupprimerCorrespondanceGroupe(true);
  EXPECT_EQ(GroupeGEPDuGroupe(e_.euro), euroGEP_);
  // Euro2 holds Anglais too: the part keeps its division.
  reponses_.Repondre(mrYes);
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(e_.euro));
  WinGEP::SupprimerCorrespondanceGroupe(true);
  EXPECT_EQ(GroupeGEPDuGroupe(e_.euro), 0u);
  EXPECT_FALSE(TraiteGroupe(euroGEP_));
  EXPECT_EQ(DivisionDeLaPartie(e_.anglais), ang_);
  EXPECT_EQ(WinClasse::Unite().Valeur(e_.c5B, &TClasse::DivisionGEP), d5B_);
  // Euro2 linked, then its part taken away: no longer compatible.
  LierGroupe(euro2, euroGEP_);
  WinGEP::VerifierCorrespondanceGroupe(euro2);
  EXPECT_EQ(GroupeGEPDuGroupe(euro2), euroGEP_);
  ASSERT_TRUE(WinRelationGroupeComposante::AllerALaRelationGroupeComposante(euro2, e_.anglais, RC::PartieDeClasse));
  ASSERT_TRUE(WinRelationGroupeComposante::SupprimerRelationGroupeComposanteCourante(true));
  WinGEP::VerifierCorrespondanceGroupe(euro2);
  EXPECT_EQ(GroupeGEPDuGroupe(euro2), 0u);
}

// The students of a GEP group join the parts of their class that are plain
// components of the group; students of another class or without class, and
// base students of no GEP student, are left.
TEST_F(GroupesGEP, TheStudentsOfAGEPGroupJoinTheGroupsParts) {
  auto eleveGEP = [](const char* nom) {
    TEleveGEP* eg = WinEleveGEP::Unite().Tampon();
    WinEleveGEP::InitialiserEleveGEP(*eg);
    eg->Nom = nom;
    eg->Prenom = "A";
    return WinEleveGEP::InsererEleveGEPCourant() ? WinEleveGEP::Unite().NumeroCourant() : 0u;
  };
  struct Cas {
    const char* nom;
    std::uint32_t classe;
    bool dansLeGroupeGEP;
    bool dansAnglais;
  };
  const Cas cas[] = {
      {"of 6A", e_.c6A, true, true},
      {"of 5B", e_.c5B, true, false},
      {"without class", 0, true, false},
      {"not in the GEP group", e_.c6A, false, false},
  };
  std::vector<std::uint32_t> eleves;
  for (const Cas& c : cas) {
    const std::uint32_t eg = eleveGEP(c.nom);
    ASSERT_NE(eg, 0u);
    const std::uint32_t e = EleveDeTest(c.nom, "A");
    ASSERT_TRUE(WinEleve::AllerAuEleve(e));
    ASSERT_TRUE(WinEleve::ModifierEleveGEPEleveCourant(eg));
    if (c.classe) {
      ASSERT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(c.classe, e, RC::Classe));
    }
    if (c.dansLeGroupeGEP) {
      ASSERT_TRUE(WinRelationGroupeEleveGEP::CreerRelationGroupeEleveGEP(eg, euroGEP_));
    }
    eleves.push_back(e);
  }
  reponses_.Repondre(mrYes);
  Etablir(e_.euro, euroGEP_);
  ASSERT_EQ(GroupeGEPDuGroupe(e_.euro), euroGEP_);
  ASSERT_TRUE(WinGEP::AffectationAutomatiqueEleves());
  for (std::size_t i = 0; i < eleves.size(); ++i) {
    SCOPED_TRACE(cas[i].nom);
    ASSERT_TRUE(WinEleve::AllerAuEleve(eleves[i]));
    EXPECT_EQ(WinRelationRessourceEleve::EleveCourantDansLaRessource(e_.anglais, RC::PartieDeClasse),
              cas[i].dansAnglais);
  }
  // Nothing refused: nothing told.
  EXPECT_EQ(reponses_.ReponsesRestantes(), 0);
}

// The chooser of a group's GEP group: nothing imported, none compatible,
// then a choice, and the none row removing the link after the confirmation.
TEST_F(GroupesGEP, TheGroupChooserTellsOrLinksOrUnlinks) {
  std::uint32_t choix = 0;
  int demandes = 0;
  WinGEP::Services.ChoisirRessourceGEP = [&](WinGEP::TChoixGEP genre, std::uint32_t, std::uint32_t& c) {
    EXPECT_EQ(genre, WinGEP::TChoixGEP::Groupe);
    ++demandes;
    c = choix;
    return true;
  };
  // Soutien (part G1 alone) matches no GEP group.
  reponses_.Repondre(mrOk);
  std::size_t avant = Textes().size();
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(e_.soutien));
  EXPECT_FALSE(WinGEP::ChoisirCorrespondanceGroupe(etab_));
  ASSERT_EQ(Nouveaux(avant).size(), 1u);
  EXPECT_NE(Nouveaux(avant)[0].find(Traduction::Traduire("WinGEPNEstConstitue")), std::string::npos);
  EXPECT_EQ(demandes, 0);
  // Euro: chosen and confirmed, then the none row confirmed.
  choix = euroGEP_;
  reponses_.Repondre(mrYes);
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(e_.euro));
  EXPECT_TRUE(WinGEP::ChoisirCorrespondanceGroupe(etab_));
  EXPECT_EQ(GroupeGEPDuGroupe(e_.euro), euroGEP_);
  choix = 0;
  reponses_.Repondre(mrYes);
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(e_.euro));
  EXPECT_TRUE(WinGEP::ChoisirCorrespondanceGroupe(etab_));
  EXPECT_EQ(GroupeGEPDuGroupe(e_.euro), 0u);
  EXPECT_EQ(demandes, 2);
  // No GEP group at all: told, whatever the group.
  ASSERT_TRUE(WinGroupeGEP::SupprimerGroupeGEP(euroGEP_, true));
  reponses_.Repondre(mrOk);
  avant = Textes().size();
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(e_.euro));
  EXPECT_FALSE(WinGEP::ChoisirCorrespondanceGroupe(etab_));
  ASSERT_EQ(Nouveaux(avant).size(), 1u);
  EXPECT_EQ(Nouveaux(avant)[0], Traduction::Traduire("WinGEPAucunGroupeImporte") + " GEP.");
}

// ---- What the choices ask of the lists

// After a choice the list of its kind is sorted again only when it is
// sorted by the column the link shows, whichever variant it is sorted as;
// the current display's form is refreshed in every case, the list that
// offered the choice refreshing its own rows.
TEST_F(CorrespondancesGEP, AChoiceSortsItsListAgainOnlyWhenSortedByTheLinksColumn) {
  const WinTri::TEtatTri etat = WinTri::Etat();
  const WinTri::TServices services = WinTri::Services;
  std::vector<std::string> tris;
  const auto noter = [&](const char* liste) {
    return [&tris, liste](std::uint8_t colonne) { tris.push_back(liste + std::to_string(colonne)); };
  };
  WinTri::Services.TrierListeProfesseurs = noter("P");
  WinTri::Services.TrierListeClasses = noter("C");
  WinTri::Services.TrierListeGroupes = noter("G");
  const std::uint8_t nomGEP = WinColon::IndiceColonneProfesseur("ColProfNomProfesseurGEP");
  const std::uint8_t prenomGEP = WinColon::IndiceColonneProfesseur("ColProfPrenomProfesseurGEP");
  const std::uint8_t divisionGEP = WinColon::IndiceColonneClasse("ColClasseNomDivisionGEP");
  const std::uint8_t groupeGEP = WinColon::IndiceColonneGroupe("ColGroupeNomGroupeGEP");
  ASSERT_NE(nomGEP, 1);
  ASSERT_NE(prenomGEP, 1);
  ASSERT_NE(divisionGEP, 1);
  ASSERT_NE(groupeGEP, 1);
  const std::uint32_t a = Professeur("A");
  WinGEP::Services.ChoisirRessourceGEP = [](WinGEP::TChoixGEP, std::uint32_t, std::uint32_t& choix) {
    choix = 0;
    return true;
  };
  enum class TGenre { Professeur, Classe, Groupe };
  struct TCas {
    const char* nom;
    TGenre genre;
    std::uint8_t variante;
    std::uint8_t colonne;
    std::vector<std::string> tris;
  };
  const TCas cas[] = {
      {"teachers by GEP name", TGenre::Professeur, 0, nomGEP, {"P" + std::to_string(nomGEP)}},
      {"teachers by GEP first name, variant 2", TGenre::Professeur, 2, prenomGEP,
       {"P" + std::to_string(prenomGEP)}},
      {"teachers by another column", TGenre::Professeur, 0, 1, {}},
      {"classes by GEP division", TGenre::Classe, 1, divisionGEP, {"C" + std::to_string(divisionGEP)}},
      {"classes by another column", TGenre::Classe, 0, 1, {}},
      {"groups by GEP group", TGenre::Groupe, 0, groupeGEP, {"G" + std::to_string(groupeGEP)}},
      {"groups by another column", TGenre::Groupe, 0, 1, {}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.nom);
    tris.clear();
    AffichageQuiCompte affichage;
    WinTri::TEtatTri& e = WinTri::Etat();
    switch (c.genre) {
      case TGenre::Professeur:
        e.VarianteProfesseurs = c.variante;
        e.Reglages.Professeurs[c.variante] = c.colonne;
        ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(a));
        EXPECT_TRUE(WinGEP::ChoisirCorrespondanceProfesseur(etab_));
        break;
      case TGenre::Classe:
        e.VarianteClasses = c.variante;
        e.Reglages.Classes[c.variante] = c.colonne;
        ASSERT_TRUE(WinClasse::AllerALaClasse(e_.c6A));
        EXPECT_TRUE(WinGEP::ChoisirCorrespondanceClasse(etab_));
        break;
      case TGenre::Groupe:
        e.VarianteGroupes = c.variante;
        e.Reglages.Groupes[c.variante] = c.colonne;
        WinGEP::EtablirCorrespondancesAutomatiquesGroupes(etab_);
        break;
    }
    EXPECT_EQ(tris, c.tris);
    EXPECT_EQ(affichage.Actualisations, std::vector<std::string>{"fiche 0"});
    EXPECT_FALSE(e.ProfesseursATrier || e.ClassesATrier || e.GroupesATrier);
  }
  WinTri::Etat() = etat;
  WinTri::Services = services;
}

// A subject added or replaced from a GEP subject becomes the only subject
// selected in the subjects list, whatever was selected before.
TEST_F(CorrespondancesGEP, ASubjectAddedOrReplacedFromAGEPSubjectIsSelectedAlone) {
  const std::uint32_t autre = Matiere("AUTRE");
  WinGEP::Services.ChoisirRessourceGEP = [&](WinGEP::TChoixGEP, std::uint32_t, std::uint32_t& choix) {
    choix = maths_;
    return true;
  };
  for (const bool ajouter : {true, false}) {
    SCOPED_TRACE(ajouter ? "added" : "replaced");
    const std::uint32_t courante = Matiere(ajouter ? "COUR1" : "COUR2");
    TListeNumeros& selection = WinAffichage::InfosListe(1).Selection;
    Traces::ViderListe(selection);
    Traces::InsererTrie(autre, selection);
    Traces::InsererTrie(courante, selection);
    ASSERT_TRUE(WinMatiere::AllerALaMatiere(courante));
    ASSERT_TRUE(WinGEP::AjouterOuRemplacerParMatiereGEP(ajouter, etab_));
    const std::uint32_t liee = WinMatiere::Unite().NumeroCourant();
    EXPECT_EQ(RM::MatiereGEPDeMatiere(liee, etab_), maths_);
    EXPECT_EQ(liee != courante, ajouter);
    ASSERT_EQ(selection.Nombre, 1u);
    EXPECT_EQ(selection.Valeur(1), liee);
    // The GEP subject made free again for the next case.
    ASSERT_TRUE(WinMatiere::AllerALaMatiere(liee));
    ASSERT_TRUE(WinMatiere::ModifierCodeEtLibelleMatiereCourante(ajouter ? "Z1" : "Z2", ajouter ? "Z1" : "Z2"));
  }
  WinAffichage::ViderSelectionsListes();
}

// Oui to the merge offered when another group holds the GEP group: the
// identification of groups asks its own question, makes the two one (the
// current group kept, the holder's courses given to it) and says so; the
// group kept is then alone selected in the groups list.
TEST_F(GroupesGEP, TheMergeOfferedIdentifiesBothGroupsAndSelectsTheOneKept) {
  const std::uint32_t euro2 = GroupeDe("Euro2", {{RC::Classe, e_.c5B}, {RC::PartieDeClasse, e_.anglais}});
  reponses_.Repondre(mrYes);
  Etablir(e_.euro, euroGEP_);
  ASSERT_EQ(GroupeGEPDuGroupe(e_.euro), euroGEP_);
  const std::uint32_t ma = Matiere("MA");
  const std::uint32_t cours = Cours(ma, {{RC::Groupe, e_.euro}});
  ASSERT_NE(cours, 0u);
  Traces::InsererTrie(e_.euro, WinAffichage::InfosListe(5).Selection);
  for (const std::int32_t r : {mrYes, mrYes, mrOk}) reponses_.Repondre(r);
  const std::size_t avant = Textes().size();
  Etablir(euro2, euroGEP_);
  EXPECT_EQ(reponses_.ReponsesRestantes(), 0);
  const std::vector<std::string> textes = Nouveaux(avant);
  ASSERT_EQ(textes.size(), 3u);
  EXPECT_EQ(textes[2], Traduction::Traduire("WinGroupIdentificationterminee"));
  EXPECT_FALSE(WinGroupe::Unite().Existe(e_.euro));
  ASSERT_TRUE(WinGroupe::Unite().Existe(euro2));
  EXPECT_EQ(RC::RelationsDuCours(cours, RC::Groupe).size(), 1u);
  EXPECT_EQ(RC::Unite().Valeur(RC::RelationsDuCours(cours, RC::Groupe).front(), &TRelationCoursRessource::Ressource),
            euro2);
  EXPECT_EQ(WinAffichage::InfosListe(5).Selection.Nombre, 1u);
  EXPECT_TRUE(WinResso::RessourceSelectionnee(5, RC::Groupe, euro2));
  WinAffichage::ViderSelectionsListes();
}

}  // namespace
}  // namespace zem::tests::wingep
