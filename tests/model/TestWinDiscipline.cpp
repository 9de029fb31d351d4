// The disciplines: the default one, the setters it refuses and accepts, the
// GEP link, the layouts of the files and of the old format, the old names,
// usage and merge.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "ParametresDeTest.h"
#include "TablesDeReference.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/relations/WinReseau.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "store/OctetsFichier.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

using Textes = std::vector<std::string>;

// A GEP discipline of that Ident (its code made of it); its number.
std::uint32_t DisciplineGEP(std::uint32_t ident, std::string_view libelle = {}) {
  TDisciplineGEP* d = WinDisciplineGEP::Unite().Tampon();
  WinDisciplineGEP::InitialiserDisciplineGEP(*d);
  d->Ident = ident;
  d->Nom = "D" + std::to_string(ident);
  d->Libelle = libelle;
  if (!Xi::Inserer(d)) return 0;
  WinDisciplineGEP::FixerDernierIdentDisciplineGEP(ident);
  return WinDisciplineGEP::Unite().NumeroCourant();
}

class Disciplines : public ::testing::Test {
 protected:
  void SetUp() override { bases_.Nouvelle(); }
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }
  std::uint32_t Creer(const char* nom) {
    return WinDiscipline::CreerDiscipline(nom) ? WinDiscipline::Unite().NumeroCourant() : 0;
  }

  BasesDeTest bases_{false};
};

TEST_F(Disciplines, TheDefaultDisciplineRefusesItsNamePostHoursAndLabel) {
  EXPECT_EQ(LibellesDe(WinDiscipline::Unite()), Textes{""});
  ASSERT_TRUE(WinDiscipline::AllerALaDisciplineParDefaut());
  EXPECT_EQ(WinDiscipline::NumeroDisciplineParDefaut(), 1u);
  EXPECT_FALSE(WinDiscipline::ModifierNomDisciplineCourante("MATHS"));
  EXPECT_FALSE(WinDiscipline::ModifierHeuresPosteDisciplineCourante(60));
  EXPECT_FALSE(WinDiscipline::ModifierLibelleDisciplineCourante("Maths"));
  EXPECT_TRUE(WinDiscipline::ModifierHSADisciplineCourante(90));
  EXPECT_TRUE(WinDiscipline::ModifierRestitutionMoyensDisciplineCourante(30));
  EXPECT_TRUE(WinDiscipline::ModifierDisciplineGEPDisciplineCourante(0));
  EXPECT_FALSE(WinDiscipline::SupprimerDisciplineCourante(false));
  EXPECT_TRUE(WinDiscipline::EstDisciplineUtilisee());
}

TEST_F(Disciplines, NamesAreUniqueCutToEightAndTexts) {
  const std::uint32_t maths = Creer("Mathématiques");
  ASSERT_NE(maths, 0u);
  EXPECT_EQ(WinDiscipline::NomDiscipline(maths), "Mathémat");
  EXPECT_EQ(Creer("MATHÉMAT"), 0u);
  ASSERT_TRUE(WinDiscipline::ModifierLibelleDisciplineCourante("Mathématiques et statistiques"));
  EXPECT_EQ(WinDiscipline::LibelleDiscipline(maths), "Mathématiques e");
  EXPECT_EQ(WinDiscipline::NomEtLibelleDiscipline(maths, " - "), "Mathémat - Mathématiques e");
  EXPECT_EQ(WinDiscipline::NomEtLibelleDiscipline(77, " - "), "");
  ASSERT_TRUE(WinDiscipline::ModifierRestitutionMoyensDiscipline(maths, 90));
  EXPECT_EQ(WinDiscipline::RestitutionMoyensDiscipline(maths), 90);
  EXPECT_EQ(WinDiscipline::RestitutionMoyensDiscipline(77), 0);
  ASSERT_TRUE(WinDiscipline::AllerALaDiscipline(maths));
  EXPECT_EQ(WinDiscipline::TexteNombrePosteDisciplineCourante(), "0");
  EXPECT_FALSE(WinDiscipline::EstDisciplineUtilisee());
  EXPECT_FALSE(WinDiscipline::DisciplineUtilisee(maths));
  EXPECT_TRUE(WinDiscipline::DisciplineUtilisee(77));
}

TEST_F(Disciplines, TheGEPLinkNamesAGEPDisciplineOrNone) {
  const std::uint32_t gep = DisciplineGEP(5);
  ASSERT_NE(gep, 0u);
  const std::uint32_t maths = Creer("MATHS");
  EXPECT_FALSE(WinDiscipline::ModifierDisciplineGEPDisciplineCourante(gep + 1));
  EXPECT_TRUE(WinDiscipline::ModifierDisciplineGEPDisciplineCourante(gep));
  EXPECT_EQ(WinDiscipline::NumeroDisciplineDeDisciplineGEP(gep), maths);
  EXPECT_EQ(WinDiscipline::NumeroDisciplineDeDisciplineGEP(gep + 1),
            WinDiscipline::NumeroDisciplineParDefaut());
  // One discipline per GEP discipline: the one there is left current.
  ASSERT_TRUE(WinDiscipline::AllerALaDisciplineParDefaut());
  EXPECT_FALSE(WinDiscipline::CreerDisciplineDeDisciplineGEP(gep));
  EXPECT_EQ(WinDiscipline::Unite().NumeroCourant(), maths);
  // A new one takes the GEP discipline's name and marks it processed.
  const std::uint32_t autre = DisciplineGEP(6, "PHYSIQUE-C");
  EXPECT_FALSE(WinDisciplineGEP::TraiteDisciplineGEP(autre));
  EXPECT_TRUE(WinDiscipline::CreerDisciplineDeDisciplineGEP(autre));
  EXPECT_EQ(WinDiscipline::NomDisciplineCourante(), "PHYSIQUE");
  EXPECT_TRUE(WinDisciplineGEP::TraiteDisciplineGEP(autre));
  EXPECT_FALSE(WinDisciplineGEP::TraiteDisciplineGEP(gep));
  // The dump names the link by number, or by Ident.
  EXPECT_EQ(WinDiscipline::DecrireDiscipline(maths, {3, 9}, "", 0, false, false),
            "Discipline : Nom = 'MATHS'; DisciplineGEP = " + std::to_string(gep) + ";");
  EXPECT_EQ(WinDiscipline::DecrireDiscipline(maths, {9}, "", 0, true, false),
            "Discipline : DisciplineGEP = 5;");
}

TEST_F(Disciplines, AWrongGEPLinkIsReportedAndEmptied) {
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  const std::uint32_t maths = Creer("MATHS");
  WinDiscipline::Unite().Tampon()->DisciplineGEP = 9;  // no GEP discipline
  ASSERT_TRUE(Xi::Modifier(WinDiscipline::Unite().Handle()));
  EXPECT_FALSE(WinDiscipline::VerifierTableDiscipline(true, true));
  EXPECT_EQ(WinDiscipline::DisciplineGEPDiscipline(maths), 0u);
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
            "NumeroDisciplineGEP incorrect pour la discipline Discipline : N°2;");
  EXPECT_TRUE(WinDiscipline::VerifierTableDiscipline(true, true));
}

// Returned means of a file of each version (the file's bytes from the
// layout's offsets).
TEST_F(Disciplines, ReturnedMeansAreHundredthsOfAnHourBeforeVersionEleven) {
  struct Cas {
    TypeVersion version;
    std::int32_t stockes, minutes;
  };
  const Cas cas[] = {{V(10, 5, 0, 0), 150, 90},
                     {V(10, 9, 9, 9), -125, -75},
                     {V(11, 0, 0, 0), 150, 150},
                     {V(12, 0, 9, 2), 150, 150}};
  for (const Cas& c : cas) {
    std::vector<std::uint8_t> f(WinDiscipline::TailleFichier, 0);
    OctetsFichier::Ecrire32(&f[0], 4);
    EcrireTexte(f, 4, "ANGLAIS");
    OctetsFichier::Ecrire32(&f[16], 60);
    OctetsFichier::Ecrire32(&f[20], 3);
    OctetsFichier::Ecrire32(&f[24], 1080);
    OctetsFichier::Ecrire32(&f[28], static_cast<std::uint32_t>(c.stockes));
    OctetsFichier::Ecrire32(&f[32], 2);
    EcrireTexte(f, 40, "Anglais");
    TDiscipline d{};
    ASSERT_TRUE(WinDiscipline::Unite().Lire(WinDiscipline::Unite().DispositionDe(c.version),
                                            f.data(), &d, 0, 0));
    EXPECT_EQ(d.RestitutionMoyens, c.minutes) << c.version.Version << "." << c.version.SousVersion;
    EXPECT_EQ(d.Nom.str(), "ANGLAIS");
    EXPECT_EQ(d.HSADiscipline, 60);
    EXPECT_EQ(d.HeuresPostePRV, 3);
    EXPECT_EQ(d.HeuresPoste, 1080);
    EXPECT_EQ(d.NombrePoste, 2);
    EXPECT_EQ(d.Libelle.str(), "Anglais");
  }
}

// Old-format records of each version: the fields at their offsets.
struct CasAncien {
  int version;
  std::uint32_t taille;
  // Offsets of HSADiscipline, HeuresPostePRV, HeuresPoste, RestitutionMoyens,
  // NombrePoste, the GEP discipline and Libelle (-1: the version has none).
  int hsa, prv, poste, moyens, nombre, gep, libelle;
};

TEST_F(Disciplines, OldFormatRecordsOfEachVersion) {
  const CasAncien cas[] = {
      {6, 40, -1, -1, 12, -1, 16, 20, 24},
      {8, 48, 12, 16, 20, -1, 24, 28, 32},
      {9, 52, 12, 16, 20, 24, 28, 32, 36},
  };
  for (const CasAncien& c : cas) {
    SCOPED_TRACE(c.version);
    std::vector<std::uint8_t> f(c.taille, 0);
    EcrireTexte(f, 0, "  ABCD");
    const auto mettre = [&](int offset, std::uint32_t valeur) {
      if (offset >= 0) OctetsFichier::Ecrire32(&f[static_cast<std::size_t>(offset)], valeur);
    };
    mettre(c.hsa, 30);
    mettre(c.prv, 4);
    mettre(c.poste, 600);
    mettre(c.moyens, 150);
    mettre(c.nombre, 2);
    mettre(c.gep, 3);
    EcrireTexte(f, static_cast<std::size_t>(c.libelle), "Lettres");
    // A second record: a name of one blank and seven letters.
    std::vector<std::uint8_t> second(c.taille, 0);
    EcrireTexte(second, 0, " HISTGEO");
    f.insert(f.end(), second.begin(), second.end());
    LireAncienFormat(WinDiscipline::Unite(), V(c.version, 0, 0, 0), f, 2);
    ASSERT_EQ(LibellesDe(WinDiscipline::Unite()), (Textes{"__ABCD", "_HISTGEO"}));
    ASSERT_TRUE(WinDiscipline::AllerALaDiscipline(1));
    const TDiscipline& a = *WinDiscipline::Unite().Tampon();
    EXPECT_EQ(a.HSADiscipline, c.hsa >= 0 ? 30 : 0);
    EXPECT_EQ(a.HeuresPostePRV, c.prv >= 0 ? 4 : 0);
    EXPECT_EQ(a.HeuresPoste, 600);
    EXPECT_EQ(a.RestitutionMoyens, c.moyens >= 0 ? 90 : 0);
    EXPECT_EQ(a.NombrePoste, 2);
    EXPECT_EQ(a.DisciplineGEP, 3u);  // the place, until the references are corrected
    EXPECT_EQ(a.Libelle.str(), "Lettres");
    std::uint32_t second2 = 2;
    ASSERT_TRUE(WinTranslation::TraduireReference(second2, WinDiscipline::Unite().Handle()));
    EXPECT_EQ(WinDiscipline::NomDiscipline(second2), "_HISTGEO");
  }
}

TEST_F(Disciplines, AnOldNameAlreadyThereStandsForTheDisciplineThatHoldsItAndIsTold) {
  // Two names that become equal once their blanks are underlined, and a
  // name of another case: the reading goes on.
  std::vector<std::uint8_t> f(4 * 52, 0);
  EcrireTexte(f, 0, " ANG");
  EcrireTexte(f, 52, "_ang");
  EcrireTexte(f, 104, "ESP");
  EcrireTexte(f, 156, "Esp");
  LireAncienFormat(WinDiscipline::Unite(), V(9, 0, 0, 0), f, 4);
  EXPECT_EQ(LibellesDe(WinDiscipline::Unite()), (Textes{"_ANG", "ESP"}));
  const std::uint32_t attendus[] = {1, 1, 2, 2};
  for (std::uint32_t rang = 1; rang <= 4; ++rang) {
    std::uint32_t r = rang;
    ASSERT_TRUE(WinTranslation::TraduireReference(r, WinDiscipline::Unite().Handle())) << rang;
    EXPECT_EQ(r, attendus[rang - 1]) << rang;
  }
  const auto& pertes = NetBase::Courante()->PertesLecture();
  ASSERT_EQ(pertes.size(), 1u);
  EXPECT_EQ(pertes[0].Table, "DISCIPLINE");
  EXPECT_EQ(pertes[0].Doublons, (Textes{"_ang", "Esp"}));
}

TEST_F(Disciplines, TheGEPPlacesOfAnOldFileAreCorrectedOnceEveryTableIsRead) {
  const std::uint32_t gep = DisciplineGEP(1);
  std::vector<std::uint8_t> f(3 * 52, 0);
  EcrireTexte(f, 0, "A");
  OctetsFichier::Ecrire32(&f[32], 2);
  EcrireTexte(f, 52, "B");
  OctetsFichier::Ecrire32(&f[52 + 32], 7);
  EcrireTexte(f, 104, "C");
  LireAncienFormat(WinDiscipline::Unite(), V(9, 0, 0, 0), f, 3);
  // The GEP disciplines' second record of the file stands for `gep`.
  WinTranslation::MemoriserCorrespondance(UniteTable::Trouver("DISCIPLINEGEP")->Handle(), 2, gep);
  Version::VersionBase = V(9, 0, 0, 0);
  WinDiscipline::CorrigerReferencesDisciplines();
  Version::VersionBase = V(12, 0, 9, 2);
  EXPECT_EQ(WinDiscipline::DisciplineGEPDiscipline(1), gep);
  EXPECT_EQ(WinDiscipline::DisciplineGEPDiscipline(2), 0u);
  EXPECT_EQ(WinDiscipline::DisciplineGEPDiscipline(3), 0u);
}

TEST_F(Disciplines, UnusedDisciplinesGoWhenEveryTeacherHasOne) {
  ReferentDeTest cours("DISCIPLINE", 6);  // teaching courses
  BasesDeTest bases(false);
  bases.Nouvelle();
  cours.Declarer();
  const std::uint32_t maths = Creer("MATHS");
  const std::uint32_t svt = Creer("SVT");
  Creer("EPS");
  ASSERT_NE(cours.Creer(svt), 0u);
  const auto professeur = [](const char* nom, std::uint32_t discipline, std::int32_t quotite) {
    ASSERT_TRUE(WinProfesseur::CreerProfesseur(nom, ""));
    ASSERT_TRUE(WinProfesseur::ModifierDisciplineProfesseurCourant(discipline));
    ASSERT_TRUE(WinProfesseur::ModifierQuotiteServiceProfesseurCourant(quotite));
  };
  professeur("Curie", maths, 1080);
  professeur("Pascal", maths, 540);
  professeur("Sans", svt, 600);
  // A teacher without discipline, as an old base may hold one.
  WinProfesseur::Unite().Tampon()->Discipline = 0;
  ASSERT_TRUE(Xi::Modifier(WinProfesseur::Unite().Handle()));
  // A teacher lacks a discipline: nothing goes, the post hours are computed.
  WinDiscipline::NettoyerDisciplines();
  EXPECT_EQ(WinDiscipline::NombreDeDisciplines(), 4u);
  EXPECT_EQ(WinDiscipline::Unite().Valeur(maths, &TDiscipline::HeuresPoste), 1620);
  EXPECT_EQ(WinDiscipline::Unite().Valeur(svt, &TDiscipline::HeuresPoste), 0);
  // Every teacher has one: EPS goes; SVT stays for its course, MATHS for its
  // teachers.
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseurDeNom("Sans", ""));
  ASSERT_TRUE(WinProfesseur::ModifierDisciplineProfesseurCourant(svt));
  WinDiscipline::NettoyerDisciplines();
  EXPECT_EQ(LibellesDe(WinDiscipline::Unite()), (Textes{"", "MATHS", "SVT"}));
  EXPECT_EQ(WinDiscipline::Unite().Valeur(svt, &TDiscipline::HeuresPoste), 600);
  // The default discipline keeps its value.
  EXPECT_EQ(WinDiscipline::Unite().Valeur(1, &TDiscipline::HeuresPoste), 0);
  EXPECT_TRUE(WinProfesseur::Services.CalculerHeuresPosteDisciplines);
}

class FusionDisciplines : public Disciplines {
 protected:
  // A source base (1) whose discipline MATHS names a GEP discipline that
  // has no copy in the target base (0): the GEP disciplines are merged
  // before the disciplines, so only a number that is no record of the
  // source's GEP disciplines (written over in the store, as in a damaged
  // base) gives none.
  void SetUp() override {
    bases_.Nouvelle(1);
    Creer("COMMUNE");
    const std::uint32_t gep = DisciplineGEP(3);
    Creer("MATHS");
    ASSERT_TRUE(WinDiscipline::ModifierDisciplineGEPDisciplineCourante(gep));
    WinDiscipline::Unite().Tampon()->DisciplineGEP = gep + 50;
    ASSERT_TRUE(Xi::Modifier(WinDiscipline::Unite().Handle()));
    bases_.Nouvelle(0);
    Creer("commune");
  }
};

// The GEP disciplines go first: a discipline's link is then to the copy.
TEST_F(Disciplines, AMergedDisciplineKeepsItsLinkToTheCopyOfItsGEPDiscipline) {
  for (const std::uint8_t genre : {std::uint8_t{1}, std::uint8_t{3}}) {
    SCOPED_TRACE(genre);
    bases_.Nouvelle(1);
    const std::uint32_t gep = DisciplineGEP(3, "MATHEMATIQ");
    Creer("MATHS");
    ASSERT_TRUE(WinDiscipline::ModifierDisciplineGEPDisciplineCourante(gep));
    bases_.Nouvelle(0);
    ASSERT_TRUE(WinDisciplineGEP::CreerDisciplineGEP("L0201"));
    ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), genre, nullptr));
    ASSERT_TRUE(WinDisciplineGEP::AllerALaDisciplineGEPDeNom("D3"));
    const std::uint32_t copie = WinDisciplineGEP::Unite().NumeroCourant();
    EXPECT_EQ(WinDisciplineGEP::LibelleDisciplineGEPCourante(), "MATHEMATIQ");
    ASSERT_TRUE(WinDiscipline::AllerALaDisciplineDeNom("MATHS"));
    EXPECT_EQ(WinDiscipline::DisciplineGEPDisciplineCourante(), copie);
    bases_.Liberer(1);
  }
}

TEST_F(FusionDisciplines, AMergeKeepsADisciplineWithoutItsGEPLinkAndMatchesNames) {
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  EXPECT_EQ(LibellesDe(WinDiscipline::Unite()), (Textes{"", "commune", "MATHS"}));
  ASSERT_TRUE(WinDiscipline::AllerALaDisciplineDeNom("MATHS"));
  EXPECT_EQ(WinDiscipline::DisciplineGEPDisciplineCourante(), 0u);
}

TEST_F(FusionDisciplines, AConversionLeavesOutADisciplineWhoseGEPLinkHasNoCopy) {
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 3, nullptr));
  EXPECT_EQ(LibellesDe(WinDiscipline::Unite()), (Textes{"", "commune"}));
}

}  // namespace
}  // namespace zem::tests
