// The weights of the subjects of classes: the table's file layouts (current
// and old), its pairs, walks, checks, cascades and merge, and the weights of
// courses derived from it, kept in step with the courses.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "CoursDeLEcoleDeTest.h"
#include "OutilsTables.h"
#include "ParametresDeTest.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinInfoPoids.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinRelationClasseMatiere.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace RCM = WinRelationClasseMatiere;
namespace IP = WinInfoPoids;
namespace L = WinRelationCoursRessource;
using TPaire = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>;  // class, subject, weight

class PoidsDesMatieres : public CoursDeLEcoleDeTest {
 protected:
  // Every pair of the table with its weight.
  static std::set<TPaire> Paires() {
    std::set<TPaire> paires;
    RCM::Unite().Parcourir(RCM::IndexClasse, [&] {
      const TRelationClasseMatiere& r = *RCM::Unite().Tampon();
      paires.insert({r.Classe, r.Matiere, r.Poids});
      return false;
    });
    return paires;
  }
  static IP::TNumeros Matieres(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                               bool avecMatiereDuCours) {
    IP::TNumeros m;
    IP::MatieresDuCoursPourRessource(cours, genre, ressource, avecMatiereDuCours, m);
    return m;
  }
};

TEST_F(PoidsDesMatieres, FileRecordsOfTheCurrentLayoutGoBothWaysAndNeedBothRecords) {
  const TDisposition& d = RCM::Unite().Description().Dispositions[0];
  const std::uint32_t classe = WinClasse::IdentClasse(e_.c6A);
  const std::uint32_t matiere = WinMatiere::IdentMatiere(fr_);
  struct Cas {
    std::uint32_t classe, matiere;
    bool lu;
  };
  for (const Cas& c : {Cas{classe, matiere, true}, Cas{classe + 50, matiere, false},
                       Cas{classe, matiere + 50, false}}) {
    OctetsArticle f(RCM::TailleFichier);
    f.Entier(0, 17).Entier(4, c.classe).Entier(8, c.matiere).Entier(12, 7);
    TRelationClasseMatiere r{};
    ASSERT_EQ(RCM::Unite().Lire(d, f.data(), &r, 0, 0), c.lu) << c.classe << " " << c.matiere;
    if (!c.lu) continue;
    EXPECT_EQ(std::tie(r.Ident, r.Classe, r.Matiere, r.Poids),
              std::make_tuple(17u, e_.c6A, fr_, 7u));
    std::vector<std::uint8_t> ecrit(RCM::TailleFichier, 0);
    ASSERT_TRUE(RCM::Unite().Ecrire(&r, ecrit.data(), 0, 1));
    EXPECT_EQ(ecrit, f.Octets());
  }
}

TEST_F(PoidsDesMatieres, OldFilesGiveTheClassByItsOldResourceAndKeepTheFirstOfTwinPairs) {
  WinTranslation::CreerSiAbsent();
  ASSERT_TRUE(WinTranslation::MemoriserCorrespondance(WinMatiere::Unite().Handle(), 1, fr_));
  ASSERT_TRUE(WinTranslation::MemoriserCorrespondance(WinMatiere::Unite().Handle(), 2, an_));
  // Old resources 3 and 4 are the classes 6A and 5B; 9 is no class.
  WinClasse::Services.ClasseDeRessourceAncienne = [&](std::uint32_t rang) -> std::uint32_t {
    return rang == 3 ? e_.c6A : rang == 4 ? e_.c5B : 0;
  };
  const auto ancien = [](std::uint32_t classe, std::uint32_t matiere, std::uint32_t poids) {
    OctetsArticle a(12);
    a.Entier(0, classe).Entier(4, matiere).Entier(8, poids);
    return a;
  };
  const std::vector<OctetsArticle> articles = {
      ancien(3, 1, 4), ancien(9, 1, 5),  // no class: passed over
      ancien(3, 7, 5),                   // a subject without a copy: passed over
      ancien(3, 1, 8),                   // the same pair again: stands for the first
      ancien(4, 2, 2)};
  LireAncienFormat(Fichier("Poids9.old"), V(9, 0, 0, 0), articles,
                   &RCM::LireRelationsClasseMatiereAncienFormat);
  EXPECT_EQ(Paires(), (std::set<TPaire>{{e_.c6A, fr_, 4}, {e_.c5B, an_, 2}}));
  // Files before 8.0.8 hold no weights.
  ASSERT_TRUE(RCM::SupprimerRelationClasseMatiere(1, false));
  ASSERT_TRUE(RCM::SupprimerRelationClasseMatiere(2, false));
  LireAncienFormat(Fichier("Poids8.old"), V(8, 0, 7, 0), articles,
                   &RCM::LireRelationsClasseMatiereAncienFormat);
  EXPECT_EQ(RCM::NombreDeRelationsClasseMatiere(), 0u);
  WinTranslation::Liberer();
}

TEST_F(PoidsDesMatieres, PairsAreMadeOnceWalkedBothWaysAndGoWithTheirClassOrSubject) {
  EXPECT_FALSE(RCM::CreerRelationClasseMatiere(WinClasse::NumeroClasseParDefaut(), fr_, 1));
  EXPECT_FALSE(RCM::CreerRelationClasseMatiere(e_.c6A, WinMatiere::NumeroMatiereParDefaut(), 1));
  EXPECT_FALSE(RCM::CreerRelationClasseMatiere(e_.c6A, 99, 1));
  ASSERT_TRUE(RCM::CreerRelationClasseMatiere(e_.c6A, fr_, 3));
  EXPECT_FALSE(RCM::CreerRelationClasseMatiere(e_.c6A, fr_, 5));
  ASSERT_TRUE(RCM::CreerRelationClasseMatiere(e_.c6A, ma_, 1));
  ASSERT_TRUE(RCM::CreerRelationClasseMatiere(e_.c5B, fr_, 2));
  ASSERT_TRUE(RCM::AllerALaRelationClasseMatiere(e_.c6A, ma_));
  ASSERT_TRUE(RCM::ModifierPoidsRelationClasseMatiereCourante(9));
  // The subjects of 6A in subject order, each made current; the subjects' position kept.
  ASSERT_TRUE(WinMatiere::AllerALaMatiere(an_));
  std::vector<std::uint32_t> vus;
  EXPECT_FALSE(RCM::ParcourirMatieresDeLaClasse(e_.c6A, [&] {
    vus.push_back(WinMatiere::Unite().NumeroCourant());
    return false;
  }));
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{std::min(ma_, fr_), std::max(ma_, fr_)}));
  EXPECT_EQ(WinMatiere::Unite().NumeroCourant(), an_);
  vus.clear();
  ASSERT_TRUE(WinMatiere::AllerALaMatiere(fr_));
  EXPECT_TRUE(RCM::ParcourirClassesDeLaMatiereCourante([&] {
    vus.push_back(WinClasse::Unite().NumeroCourant());
    return WinClasse::Unite().NumeroCourant() == e_.c5B;
  }));
  EXPECT_EQ(vus.back(), e_.c5B);
  // Usage bits of the class (0x100) and of the subject (0x20).
  ASSERT_TRUE(WinClasse::AllerALaClasse(e_.c5B));
  EXPECT_EQ(WinClasse::UtilisationsClasseCourante(0x100), 0x100u);
  ASSERT_TRUE(WinMatiere::AllerALaMatiere(ma_));
  EXPECT_EQ(WinMatiere::UtilisationsMatiereCourante(0x20), 0x20u);
  // A deleted subject, a deleted class take their pairs.
  ASSERT_TRUE(WinMatiere::SupprimerMatiere(ma_, false));
  EXPECT_EQ(Paires(), (std::set<TPaire>{{e_.c6A, fr_, 3}, {e_.c5B, fr_, 2}}));
  ASSERT_TRUE(WinClasse::AllerALaClasse(e_.c5B));
  ASSERT_TRUE(WinClasse::SupprimerClasseCourante(false));
  EXPECT_EQ(Paires(), (std::set<TPaire>{{e_.c6A, fr_, 3}}));
  // A list: true when empty, the deleted numbers leave it.
  TListeNumeros liste;
  Traces::InitialiserListe(liste);
  EXPECT_TRUE(RCM::SupprimerRelationsClasseMatiere(liste));
  Traces::InsererTrie(RCM::Unite().NumeroCourant(), liste);
  ASSERT_TRUE(RCM::AllerALaRelationClasseMatiere(e_.c6A, fr_));
  Traces::ViderListe(liste);
  Traces::InsererTrie(RCM::Unite().NumeroCourant(), liste);
  EXPECT_TRUE(RCM::SupprimerRelationsClasseMatiere(liste));
  EXPECT_EQ(liste.Nombre, 0u);
  EXPECT_EQ(RCM::NombreDeRelationsClasseMatiere(), 0u);
  Traces::LibererListe(liste);
}

TEST_F(PoidsDesMatieres, TheCommandsOfTheTableHaveTheirNames) {
  for (auto [code, nom] :
       {std::pair{0x80440000u, "CM_CREER_RELATIONSCLASSEMATIERE_PAR_DEFAUT"},
        std::pair{0x80440100u, "CM_CREER_RELATIONCLASSEMATIERE"},
        std::pair{0x80440204u, "CM_MODIFIER_POIDS_RELATIONCLASSEMATIERE"},
        std::pair{0x80440300u, "CM_SUPPRIMER_RELATIONCLASSEMATIERE"},
        std::pair{0x80440301u, "CM_SUPPRIMER_RELATIONSCLASSEMATIERE_DU_TABLEAU"}})
    EXPECT_EQ(WinTraitement::NomCommande(code), nom);
}

TEST_F(PoidsDesMatieres, AWrongPairIsReportedAndCannotBeMendedButDeleted) {
  ASSERT_TRUE(RCM::CreerRelationClasseMatiere(e_.c6A, fr_, 3));
  const std::uint32_t paire = RCM::Unite().NumeroCourant();
  EXPECT_EQ(RCM::DecrireRelationClasseMatiereCourante({0, 3, 4, 5}, "", 0, false, false),
            "RelationClasseMatiere : N°" + std::to_string(paire) + "; Classe = " +
                std::to_string(e_.c6A) + "; Matiere = " + std::to_string(fr_) + "; Poids = 3;");
  RCM::Unite().Tampon()->Classe = WinClasse::NumeroClasseParDefaut();
  ASSERT_TRUE(Xi::Modifier(RCM::Unite().Handle()));
  reponses_.Repondre(mrOk);
  EXPECT_FALSE(RCM::VerifierTableRelationClasseMatiere(false, true));
  ASSERT_EQ(Textes().size(), 1u);
  EXPECT_EQ(Textes()[0].substr(0, 53), "NumeroClasse incorrect pour la relationClasseMatiere ");
  EXPECT_EQ(RCM::NombreDeRelationsClasseMatiere(), 1u);
  reponses_.Repondre(mrOk).Repondre(mrOk);
  EXPECT_FALSE(RCM::VerifierTableRelationClasseMatiere(true, true));
  EXPECT_EQ(Textes()[2].substr(0, 47), "Correction impossible pour la relationClasseMat");
  EXPECT_EQ(RCM::NombreDeRelationsClasseMatiere(), 0u);
}

TEST_F(PoidsDesMatieres, AMergeTranslatesThePairAndAPairTheTargetHoldsKeepsItsWeight) {
  ASSERT_TRUE(RCM::CreerRelationClasseMatiere(e_.c6A, fr_, 3));
  ASSERT_TRUE(RCM::CreerRelationClasseMatiere(e_.c5B, ma_, 4));
  bases_.Nouvelle(1);
  for (auto [code, libelle] : {std::pair{"FR", "Français"}, std::pair{"MA", "Mathématiques"}})
    ASSERT_TRUE(WinMatiere::CreerMatiere(code, libelle));
  ASSERT_TRUE(WinClasse::CreerClasse("6A"));
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  ASSERT_TRUE(WinMatiere::AllerALaMatiereDeCode("FR"));
  const std::uint32_t francais = WinMatiere::Unite().NumeroCourant();
  ASSERT_TRUE(RCM::CreerRelationClasseMatiere(classe, francais, 8));
  ASSERT_TRUE(NetBase::Base(1)->Fusionner(NetBase::Base(0), 1, nullptr));
  NetBase::BaseCourante = 1;
  ASSERT_TRUE(RCM::AllerALaRelationClasseMatiere(classe, francais));
  EXPECT_EQ(RCM::PoidsRelationClasseMatiereCourante(), 8u);
  ASSERT_TRUE(WinClasse::AllerALaClasseDeNom("5B"));
  const std::uint32_t c5B = WinClasse::Unite().NumeroCourant();
  ASSERT_TRUE(WinMatiere::AllerALaMatiereDeCode("MA"));
  ASSERT_TRUE(RCM::AllerALaRelationClasseMatiere(c5B, WinMatiere::Unite().NumeroCourant()));
  EXPECT_EQ(RCM::PoidsRelationClasseMatiereCourante(), 4u);
  EXPECT_EQ(RCM::NombreDeRelationsClasseMatiere(), 2u);
  NetBase::BaseCourante = 0;
}

// The subjects a course teaches to a resource.
TEST_F(PoidsDesMatieres, ATeacherLineWithItsOwnSubjectTeachesItInPlaceOfTheCourses) {
  const std::uint32_t cours = NouveauCours(ma_);
  Lier(cours, e_.c6A, L::Classe);
  Lier(cours, dupont_, L::Professeur);
  Lier(cours, martin_, L::Professeur);
  const std::uint32_t autre = NouveauCours(fr_);
  Lier(autre, e_.euro, L::Groupe);
  struct Cas {
    const char* quoi;
    std::uint32_t cours;
    std::uint8_t genre;
    std::uint32_t ressource;
    bool avecMatiereDuCours;
    IP::TNumeros attendu;
  };
  const auto verifier = [&](const std::vector<Cas>& cas) {
    for (const Cas& c : cas)
      EXPECT_EQ(Matieres(c.cours, c.genre, c.ressource, c.avecMatiereDuCours), c.attendu) << c.quoi;
  };
  verifier({{"class, no own subject", cours, L::Classe, e_.c6A, false, {ma_}},
            {"a part of a class is not its class", cours, L::PartieDeClasse, e_.g1, false, {}},
            {"a class not in the course", cours, L::Classe, e_.c5B, false, {}},
            {"a class through its group", autre, L::Classe, e_.c5B, false, {fr_}},
            {"teacher", cours, L::Professeur, dupont_, false, {ma_}}});
  ASSERT_TRUE(L::AllerALaRelationDuCours(cours, L::Professeur, martin_));
  ASSERT_TRUE(L::ModifierMatiereRelationCourante(an_));
  verifier({{"class: the line's own subject only", cours, L::Classe, e_.c6A, false, {an_}},
            {"class, with the course's", cours, L::Classe, e_.c6A, true, {an_, ma_}},
            {"the teacher of the line", cours, L::Professeur, martin_, false, {an_}},
            {"the other teacher", cours, L::Professeur, dupont_, false, {ma_}}});
  // A precision on the class makes the line not concern it; one on a room
  // makes it concern the room.
  ASSERT_TRUE(L::AllerALaRelationDuCours(cours, L::Professeur, martin_));
  const std::uint32_t ligne = L::Unite().NumeroCourant();
  ASSERT_TRUE(WinPrecision::CreerPrecision(ligne, cours, martin_, e_.c6A, L::Classe));
  Lier(cours, s1_, L::Salle);
  verifier({{"class left out by the precision", cours, L::Classe, e_.c6A, false, {ma_}},
            {"a room without precision", cours, L::Salle, s1_, false, {ma_}}});
  ASSERT_TRUE(WinPrecision::CreerPrecision(ligne, cours, martin_, s1_, L::Salle));
  verifier({{"a room with a precision", cours, L::Salle, s1_, false, {an_}}});
}

TEST_F(PoidsDesMatieres, ALinkMeetingNoWeekOfTheYearPutsNoResourceInTheCourse) {
  // The class is in the course through its group only: its own link is
  // left meeting no week.
  const std::uint32_t cours = NouveauCours(fr_);
  Lier(cours, e_.c5B, L::Classe);
  Lier(cours, e_.euro, L::Groupe);
  Lier(cours, martin_, L::Professeur);
  ASSERT_TRUE(L::AllerALaRelationDuCours(cours, L::Classe, e_.c5B));
  L::Unite().Tampon()->DomaineRelation = TypeDomaineHebdomadaire{};
  ASSERT_TRUE(Xi::Modifier(L::Unite().Handle()));
  // A teacher line of its own subject, made precise on the group: it does
  // not concern the group, nor the class, which the course holds through it.
  ASSERT_TRUE(L::AllerALaRelationDuCours(cours, L::Professeur, martin_));
  ASSERT_TRUE(L::ModifierMatiereRelationCourante(an_));
  const std::uint32_t ligne = L::Unite().NumeroCourant();
  ASSERT_TRUE(WinPrecision::CreerPrecision(ligne, cours, martin_, e_.euro, L::Groupe));
  EXPECT_EQ(Matieres(cours, L::Classe, e_.c5B, false), (IP::TNumeros{fr_}));
  EXPECT_EQ(Matieres(cours, L::Groupe, e_.euro, false), (IP::TNumeros{fr_}));
  EXPECT_EQ(Matieres(cours, L::Professeur, martin_, false), (IP::TNumeros{an_}));
  // Without the group, the class is not in the course at all.
  ASSERT_TRUE(L::AllerALaRelationDuCours(cours, L::Groupe, e_.euro));
  L::Unite().Tampon()->DomaineRelation = TypeDomaineHebdomadaire{};
  ASSERT_TRUE(Xi::Modifier(L::Unite().Handle()));
  EXPECT_EQ(Matieres(cours, L::Classe, e_.c5B, false), IP::TNumeros{});
}

TEST_F(PoidsDesMatieres, AParentTeachesWhatItsChildrenTeachAndWeighsNothingItself) {
  const std::uint32_t pere = NouveauCours(ma_);
  const std::uint32_t fils1 = NouveauCours(fr_), fils2 = NouveauCours(an_);
  Filiation(pere, fils1);
  Filiation(pere, fils2);
  Lier(fils1, e_.c6A, L::Classe);
  Lier(fils2, e_.anglais, L::PartieDeClasse);
  EXPECT_EQ(Matieres(pere, L::Classe, e_.c6A, false), (IP::TNumeros{fr_}));
  EXPECT_EQ(Matieres(pere, L::Classe, e_.c6A, true), (IP::TNumeros{fr_, ma_}));
  EXPECT_EQ(Matieres(fils1, L::Classe, e_.c6A, true), (IP::TNumeros{fr_, ma_}));
  EXPECT_EQ(Matieres(fils2, L::PartieDeClasse, e_.anglais, false), (IP::TNumeros{an_}));
  ASSERT_TRUE(RCM::CreerRelationClasseMatiere(e_.c6A, fr_, 4));
  ASSERT_TRUE(RCM::CreerRelationClasseMatiere(e_.c6A, an_, 6));
  IP::CreerCachePoids();
  EXPECT_EQ(IP::PoidsDuCoursPourClasse(L::Classe, e_.c6A, pere, true), 0u);
  // The children's weights are in the cache: changing the pairs behind its
  // back shows them.
  ASSERT_TRUE(RCM::AllerALaRelationClasseMatiere(e_.c6A, fr_));
  RCM::Unite().Tampon()->Poids = 1;
  ASSERT_TRUE(Xi::Modifier(RCM::Unite().Handle()));
  EXPECT_EQ(IP::PoidsDuCoursPourClasse(L::Classe, e_.c6A, fils1, true), 4u);
  EXPECT_EQ(IP::PoidsDuCoursPourClasse(L::PartieDeClasse, e_.anglais, fils2, true), 6u);
  // Without the cache the pair is read again.
  EXPECT_EQ(IP::PoidsDuCoursPourClasse(L::Classe, e_.c6A, fils1, false), 1u);
  EXPECT_EQ(IP::PoidsDuCoursPourClasse(L::Professeur, dupont_, fils1, false), 0u);
}

TEST_F(PoidsDesMatieres, ACourseWithoutAnyPairWeighsOneWithoutTheCacheAndNothingWithIt) {
  const std::uint32_t cours = NouveauCours(ma_);
  Lier(cours, e_.c6A, L::Classe);
  IP::CreerCachePoids();
  EXPECT_EQ(IP::PoidsDuCoursPourClasse(L::Classe, e_.c6A, cours, true), 0u);
  EXPECT_EQ(IP::PoidsDuCoursPourClasse(L::Classe, e_.c6A, cours, false), 1u);
  // Nothing was cached: a pair made now is found.
  ASSERT_TRUE(RCM::CreerRelationClasseMatiere(e_.c6A, ma_, 3));
  EXPECT_EQ(IP::PoidsDuCoursPourClasse(L::Classe, e_.c6A, cours, true), 3u);
  // The highest weight of the subjects taught.
  ASSERT_TRUE(L::AllerALaRelationDuCours(cours, L::Classe, e_.c6A));
  Lier(cours, dupont_, L::Professeur);
  ASSERT_TRUE(L::ModifierMatiereRelationCourante(fr_));
  ASSERT_TRUE(RCM::CreerRelationClasseMatiere(e_.c6A, fr_, 7));
  EXPECT_EQ(IP::PoidsDuCoursPourClasse(L::Classe, e_.c6A, cours, false), 7u);
}

// The pairs follow the courses: made by the updates, gone when no course
// needs them; every table's check holds after each update.
// The missing pairs are made course after course, for each course from its
// classes then from its parts, in the order of its links: their numbers
// follow that order. A pair the table holds keeps its weight and is not
// made again, for the class whatever subject another class has; a part
// gives its course's subject to its class; the default subject makes none.
TEST_F(PoidsDesMatieres, TheMissingPairsAreMadeInTheOrderOfTheCoursesAndOfTheirLinks) {
  ASSERT_TRUE(RCM::CreerRelationClasseMatiere(e_.c6A, ma_, 7));
  const std::uint32_t anglais = NouveauCours(an_);
  Lier(anglais, e_.anglais, L::PartieDeClasse);
  Lier(anglais, e_.c5B, L::Classe);
  const std::uint32_t maths = NouveauCours(ma_);
  Lier(maths, e_.g1, L::PartieDeClasse);
  Lier(maths, e_.c5B, L::Classe);
  const std::uint32_t francais = NouveauCours(fr_);
  Lier(francais, e_.g2, L::PartieDeClasse);
  Lier(francais, e_.allemand, L::PartieDeClasse);
  const std::uint32_t sansMatiere = NouveauCours(WinMatiere::NumeroMatiereParDefaut());
  ASSERT_EQ(WinCours::MatiereCours(sansMatiere), WinMatiere::NumeroMatiereParDefaut());
  Lier(sansMatiere, e_.c5B, L::Classe);
  ASSERT_LT(anglais, maths);
  ASSERT_LT(maths, francais);
  RCM::CreerRelationsClasseMatiereManquantes();
  std::vector<TPaire> parNumero;
  const TVueTable<TRelationClasseMatiere> vue = RCM::Unite().Vue();
  for (std::uint32_t n = 1; n <= vue.Nombre(); ++n)
    parNumero.push_back({vue[n].Classe, vue[n].Matiere, vue[n].Poids});
  EXPECT_EQ(parNumero, (std::vector<TPaire>{{e_.c6A, ma_, 7},
                                            {e_.c5B, an_, 1},
                                            {e_.c6A, an_, 1},
                                            {e_.c5B, ma_, 1},
                                            {e_.c6A, fr_, 1}}));
  // Made again, nothing changes.
  RCM::CreerRelationsClasseMatiereManquantes();
  EXPECT_EQ(RCM::NombreDeRelationsClasseMatiere(), parNumero.size());
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(PoidsDesMatieres, TheUpdatesMakeTheMissingPairsAndDeleteThoseNoCourseUses) {
  const std::uint32_t maths = NouveauCours(ma_);
  Lier(maths, e_.c6A, L::Classe);
  const std::uint32_t francais = NouveauCours(fr_);
  Lier(francais, e_.g1, L::PartieDeClasse);
  const std::uint32_t anglais = NouveauCours(an_);
  Lier(anglais, e_.euro, L::Groupe);  // with its components 5B and Anglais of 6A
  Lier(anglais, e_.c5B, L::Classe);
  Lier(anglais, e_.anglais, L::PartieDeClasse);
  IP::MettreAJourRelationsClasseMatiere(false);
  // A part teaches its subjects to its class.
  const std::set<TPaire> toutes{
      {e_.c6A, ma_, 1}, {e_.c6A, fr_, 1}, {e_.c5B, an_, 1}, {e_.c6A, an_, 1}};
  EXPECT_EQ(Paires(), toutes);
  IP::MettreAJourRelationsDesCours({anglais}, false, nullptr);
  EXPECT_EQ(Paires(), toutes);
  IP::ModifierPoidsDesRelations(5, {e_.c6A, e_.c5B}, {ma_, an_});
  EXPECT_TRUE(TablesIncorrectes().empty());
  // The last French course of 6A goes: its pair with it, the others keep
  // their weights.
  ASSERT_TRUE(WinCours::SupprimerCours(francais, false));
  IP::MettreAJourRelationsDesCours({maths}, true, nullptr);
  EXPECT_EQ(Paires(), (std::set<TPaire>{{e_.c6A, ma_, 5}, {e_.c6A, an_, 5}, {e_.c5B, an_, 5}}));
  // By classes: only those given lose their unused pairs.
  ASSERT_TRUE(RCM::EstRelationClasseMatiereUtilisee(e_.c5B, an_));
  ASSERT_TRUE(WinCours::SupprimerCours(anglais, false));
  const IP::TNumeros classes{e_.c6A};
  IP::MettreAJourRelationsDesCours({maths}, false, &classes);
  EXPECT_EQ(Paires(), (std::set<TPaire>{{e_.c6A, ma_, 5}, {e_.c5B, an_, 5}}));
  EXPECT_FALSE(RCM::EstRelationClasseMatiereUtilisee(e_.c5B, an_));
  EXPECT_TRUE(RCM::EstRelationClasseMatiereUtilisee(e_.c6A, ma_));
  EXPECT_TRUE(RCM::EstRelationClasseMatiereUtilisee(0, an_));
  IP::MettreAJourRelationsClasseMatiere(true);
  EXPECT_EQ(Paires(), (std::set<TPaire>{{e_.c6A, ma_, 5}}));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// A full update of a base of more than 700 courses runs in the wait window.
TEST_F(PoidsDesMatieres, AFullUpdateOfALargeBaseShowsTheWaitWindow) {
  PatiencesScriptees patiences;
  const std::uint32_t cours = NouveauCours(ma_);
  Lier(cours, e_.c6A, L::Classe);
  while (WinCours::NombreDeCours() < 700)
    ASSERT_TRUE(WinCours::CreerCours(WinCours::Enseignement, fr_, ponderation_));
  IP::MettreAJourRelationsClasseMatiere(true);
  EXPECT_TRUE(patiences.Messages().empty());
  EXPECT_EQ(Paires(), (std::set<TPaire>{{e_.c6A, ma_, 1}}));
  ASSERT_TRUE(WinCours::CreerCours(WinCours::Enseignement, fr_, ponderation_));
  IP::MettreAJourRelationsClasseMatiere(false);
  EXPECT_TRUE(patiences.Messages().empty());
  IP::MettreAJourRelationsClasseMatiere(true);
  EXPECT_EQ(patiences.Messages(),
            std::vector<std::string>{"Mise à jour des poids des matières..."});
}

}  // namespace
}  // namespace zem::tests
