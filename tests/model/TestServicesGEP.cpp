// The imported services, their modalities, the courses made of them and the
// structure of the imported groups: their layouts from bytes built at their
// offsets, the walks over divisions, parts and groups, what the deletion of
// a course, a service or a division does, the checks and the merge, and a
// whole base holding records in each.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BaseDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "ParametresDeTest.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationCoursServiceGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/tables/WinResponsableGEP.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/gep/tables/WinSalleGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "framework/Version.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/forecast/WinServicePrev.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/relations/WinVille.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinMatiereGEP.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinProfesseur.h"
#include "model/services/WinRelationProfMatiere.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::tests::servicesgep {
namespace {

namespace MG = WinModaliteGEP;
namespace SG = WinServiceGEP;
namespace CS = WinRelationCoursServiceGEP;
namespace GD = WinRelationGroupeDivisionGEP;
namespace RC = WinRelationCoursRessource;

// Fixture for the imported GEP tables, on top of a small school base. It works through records
// kept per table: a helper fills a table's working record, inserts it, then reads the current
// number, so an insertion also leaves its record current, and several tests rely on that. The
// helpers return 0 on refusal. SetUp makes the modality, subject and division that most services
// here point to; TearDown puts back the global state that old formats and second bases disturb.
class ServicesGEP : public SurEcoleDeTest {
 protected:
  // The parent's SetUp runs first because the school base it prepares holds the main establishment
  // read just after. The modality is asserted, while maths_ and seconde_ are 0 when their
  // insertion is refused, which shows up later as services refused or not found.
  void SetUp() override {
    SurEcoleDeTest::SetUp();
    principal_ = WinEtablissement::NumeroEtablissementPrincipal();
    ASSERT_TRUE(MG::CreerModaliteGEP("CG"));
    cg_ = MG::Unite().NumeroCourant();
    maths_ = MatiereGEP("0613");
    seconde_ = Division("2NDE1", false);
  }
  // The version, the correspondences and the current base are global, so a test that read an old
  // format or merged two bases would pass them on to the next one. They are put back before the
  // parent takes its own base down.
  void TearDown() override {
    Version::VersionBase = TypeVersion{};
    WinTranslation::Liberer();
    NetBase::BaseCourante = 0;
    SurEcoleDeTest::TearDown();
  }
  // Fills the table's working record and inserts it. The code serves as the Matricule too, so
  // subjects of different codes differ in both. Initialising first matters: the working record is
  // shared by the whole table and may still hold the values of the preceding subject.
  std::uint32_t MatiereGEP(std::string_view code) {
    TMatiereGEP* m = WinMatiereGEP::Unite().Tampon();
    WinMatiereGEP::InitialiserMatiereGEP(*m);
    m->Code = code;
    m->Matricule = code;
    return WinMatiereGEP::InsererMatiereGEPCourante() ? WinMatiereGEP::Unite().NumeroCourant() : 0;
  }
  // The part flag is the whole difference between a division and a part of one. The part's
  // attachment to its division is not made here: it takes a separate link, created with
  // CreerRelationGroupeDivisionGEP and false as first argument.
  static std::uint32_t Division(const char* nom, bool partie) {
    TDivisionGEP& d = *WinDivisionGEP::Unite().Tampon();
    WinDivisionGEP::InitialiserDivisionGEP(d);
    d.Nom = nom;
    d.Partie = partie;
    return WinDivisionGEP::InsererDivisionGEPCourante() ? WinDivisionGEP::Unite().NumeroCourant()
                                                        : 0;
  }
  // A group is born without divisions: a test that needs them links it afterwards. The headcount
  // is a filler that no test here looks at.
  static std::uint32_t Groupe(const char* nom) {
    TGroupeGEP& g = *WinGroupeGEP::Unite().Tampon();
    WinGroupeGEP::InitialiserGroupeGEP(g);
    g.Nom = nom;
    g.Effectif = 12;
    return WinGroupeGEP::InsererGroupeGEPCourant() ? WinGroupeGEP::Unite().NumeroCourant() : 0;
  }
  // The same text is the teacher's individual number and name, so one argument is enough to make
  // distinct teachers.
  static std::uint32_t ProfesseurGEP(const char* numero) {
    TProfesseurGEP* p = WinProfesseurGEP::Unite().Tampon();
    WinProfesseurGEP::InitialiserProfesseurGEP(*p);
    p->NumeroIndividu = numero;
    p->Nom = numero;
    return WinProfesseurGEP::InsererProfesseurGEPCourant() ? WinProfesseurGEP::Unite().NumeroCourant()
                                                           : 0;
  }
  // A service inserted as the readings do; its number, 0 when refused.
  std::uint32_t Service(const char* matricule, bool groupe, std::uint32_t cible,
                        std::uint8_t election = 2, std::uint32_t professeur = 0,
                        std::uint32_t matiere = 0) {
    // The target is a group's number when the flag is true and a division's when it is false, in
    // the same field. The subject falls back to maths_ when 0 is given, and the taught time is
    // fixed at 6, a value that the sums over services count on. On success the new service stays
    // current.
    TServiceGEP* s = SG::Unite().Tampon();
    SG::InitialiserServiceGEP(*s);
    s->Matricule = matricule;
    s->TypeGroupe = groupe;
    s->GroupeGEP = cible;
    s->ModaliteGEP = cg_;
    s->MatiereGEP = matiere ? matiere : maths_;
    s->ProfesseurGEP = professeur;
    s->ModaliteDElection = election;
    s->DureeEnseignee = 6;
    return SG::InsererServiceGEPCourant() ? SG::Unite().NumeroCourant() : 0;
  }
  // A teaching course of these teachers in class 6A; its number.
  std::uint32_t Cours(const std::vector<std::uint32_t>& professeurs) {
    // The counter gives each course a subject code of its own, M1 then M2 and so on, since a
    // second subject of the same code could be refused. Any step refused gives 0, so a caller can
    // test the single result.
    if (!WinMatiere::CreerMatiere("M" + std::to_string(++cours_), "Maths")) return 0;
    const std::uint32_t matiere = WinMatiere::Unite().NumeroCourant();
    if (!WinCours::CreerCours(WinCours::Enseignement, matiere, ArticleDe("PONDERATION", 6)) ||
        !CoursSainCourant())
      return 0;
    // The number is kept before the links are made: they are created by number, and the result
    // must not depend on what is current afterwards.
    const std::uint32_t cours = WinCours::Unite().NumeroCourant();
    if (!RC::CreerRelation(cours, e_.c6A, RC::Classe, WinDomaine::AnneeComplete)) return 0;
    for (const std::uint32_t p : professeurs)
      if (!RC::CreerRelation(cours, p, RC::Professeur, WinDomaine::AnneeComplete)) return 0;
    return cours;
  }
  static std::uint32_t Professeur(const char* nom) {
    return WinProfesseur::CreerProfesseur(nom, "A") ? WinProfesseur::Unite().NumeroCourant() : 0;
  }
  // The group name of the course's first teacher link.
  static std::string NomGroupeDuProfesseur(std::uint32_t cours) {
    // Returns from inside the loop, on the first teacher link. The "?" fallback tells a course
    // without a teacher from a teacher whose group name is empty, which the deletion cases expect.
    for (const std::uint32_t l : RC::RelationsDuCours(cours, RC::Professeur))
      return RC::Unite().Valeur(l, &TRelationCoursRessource::NomGroupe);
    return "?";
  }

  // Numbers of the records made by SetUp, 0 standing for none. They belong to base 0 and are used
  // as references by the helpers.
  std::uint32_t principal_ = 0, cg_ = 0, maths_ = 0, seconde_ = 0;
  // Counter behind the subject codes of Cours, raised before use, so the first code ends in 1.
  int cours_ = 0;
};

// ---- Layouts

// Each layout of a base file read from its bytes, then written again in the
// current one: the fields a layout lacks take their stated values.
TEST_F(ServicesGEP, ModalitiesOfEveryLayoutAreRead) {
  struct Cas {
    TypeVersion version;
    std::uint32_t taille;
    bool coEns;
  };
  const Cas cas[] = {{V(12, 0, 9, 2), 12, true}, {V(11, 0, 1, 0), 12, true}, {V(11, 0, 0, 9), 8, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.taille);
    const TDisposition& d = MG::Unite().DispositionDe(c.version);
    ASSERT_EQ(d.Taille, c.taille);
    OctetsArticle f(c.taille);
    f.Entier(0, 9).Texte(4, "AB").Octet(7, 1);
    // Byte 8 lies beyond the end of the 8-byte layout, so the flag is set in the longer one alone.
    if (c.taille == 12) f.Octet(8, 1);
    TModaliteGEP m{};
    ASSERT_TRUE(MG::Unite().Lire(d, f.data(), &m, 0, 0));
    EXPECT_EQ(m.Ident, 9u);
    EXPECT_EQ(m.Code.str(), "AB");
    EXPECT_TRUE(m.Traite);
    EXPECT_EQ(m.CoEns, c.coEns);
    std::vector<std::uint8_t> ecrit(MG::TailleFichier, 0);
    // Writing takes no version: whatever layout was read, the record comes out in the current
    // size. That is why the expected bytes are built anew instead of being compared with the
    // input.
    ASSERT_TRUE(MG::Unite().Ecrire(&m, ecrit.data(), 0, 1));
    OctetsArticle attendu(MG::TailleFichier);
    // From the 8-byte layout the co-teaching byte is expected as 0; from the 12-byte ones as the 1
    // that was read.
    attendu.Entier(0, 9).Texte(4, "AB").Octet(7, 1).Octet(8, c.coEns ? 1 : 0);
    EXPECT_EQ(ecrit, attendu.Octets());
  }
  // The old format: the code and the processed flag.
  OctetsArticle ancien(4);
  ancien.Texte(0, "OP").Octet(3, 1);
  LireAncienFormat(Fichier("Ancien.ZEM"), V(9, 0, 0, 0), {ancien},
                   [](TFluxFichier& flux, std::uint32_t n, bool garder) {
                     MG::LireModalitesGEPAncienFormat(flux, n, garder);
                   });
  ASSERT_TRUE(MG::AllerALaModaliteGEPDeCode("OP"));
  EXPECT_TRUE(MG::TraiteModaliteGEPCourante());
  EXPECT_FALSE(MG::CoEnsModaliteGEPCourante());
  // A code is unique; it is cut to 2.
  EXPECT_FALSE(MG::CreerModaliteGEP("CG"));
  // "XYZ" is stored as "XY", so the length limit applies at creation. The new modality is the
  // current one, and the change of flag and the description below act on it.
  ASSERT_TRUE(MG::CreerModaliteGEP("XYZ"));
  EXPECT_EQ(MG::CodeModaliteGEPCourante(), "XY");
  EXPECT_TRUE(MG::ModifierCoEnsModaliteGEPCourante(true));
  EXPECT_EQ(MG::DecrireModaliteGEPCourante({3, 4, 5}, "", 0, false, false),
            "ModaliteGEP : Code = 'XY'; CoEns = Vrai; Traite = Faux;");
  EXPECT_EQ(WinTraitement::NomCommande(0x803D0204), "CM_MODIFIER_COENS_MODALITEGEP");
}

TEST_F(ServicesGEP, ServicesOfEveryLayoutAreRead) {
  const std::uint32_t prof = ProfesseurGEP("P1");
  ASSERT_TRUE(WinDisciplineGEP::CreerDisciplineGEP("L0201"));
  const std::uint32_t discipline = WinDisciplineGEP::Unite().NumeroCourant();
  const std::uint32_t annexe = EtablissementDeTest(2);
  struct Cas {
    TypeVersion version;
    std::uint32_t taille;
    std::uint32_t etablissement;  // read
  };
  // The 68-byte layout carries an establishment, the 64-byte one ends before it. Using the annexe
  // in the first case proves that the value comes from the file, since the main establishment is
  // what the shorter layout falls back to.
  const Cas cas[] = {{V(12, 0, 9, 2), 68, annexe}, {V(10, 5, 0, 0), 64, principal_}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.taille);
    const TDisposition& d = SG::Unite().DispositionDe(c.version);
    ASSERT_EQ(d.Taille, c.taille);
    OctetsArticle f(c.taille);
    // Byte 4 is the group flag. Being 0, it makes the reference at offset 36 a division's; with 1
    // the same four bytes would be looked up among the groups.
    f.Entier(0, 7).Octet(4, 0).Texte(5, "A123").Texte(11, "AG0001");
    // The file refers to other records by Ident, not by number. IdentDans turns a number of the
    // base into the Ident to write, and reading must bring back the number, which the expectations
    // on s check.
    f.Entier(24, IdentDans("MODALITEGEP", cg_)).Entier(28, IdentDans("MATIEREGEP", maths_));
    f.Entier(32, IdentDans("PROFESSEURGEP", prof)).Entier(36, IdentDans("DIVISIONGEP", seconde_));
    f.Entier(40, IdentDans("DISCIPLINEGEP", discipline));
    // The four integers differ from one another, so a field read from its neighbour's offset would
    // show: the weighted time is the 5 at offset 56, not the 6, 4 or 3 before it.
    f.Entier(44, 6).Entier(48, 4).Entier(52, 3).Entier(56, 5).Octet(60, 4).Octet(61, 1);
    if (c.taille == 68) f.Entier(64, IdentDans("ETABLISSEMENT", annexe));
    TServiceGEP s{};
    ASSERT_TRUE(SG::Unite().Lire(d, f.data(), &s, 0, 0));
    EXPECT_EQ(s.Matricule.str(), "A123");
    EXPECT_EQ(s.NumeroAgent.str(), "AG0001");
    EXPECT_EQ(s.GroupeGEP, seconde_);
    EXPECT_EQ(s.ProfesseurGEP, prof);
    EXPECT_EQ(s.DisciplineGEP, discipline);
    EXPECT_EQ(s.DureePonderee, 5);
    EXPECT_EQ(s.ModaliteDElection, 4);
    EXPECT_EQ(s.Etablissement, c.etablissement);
    std::vector<std::uint8_t> ecrit(SG::TailleFichier, 0);
    ASSERT_TRUE(SG::Unite().Ecrire(&s, ecrit.data(), 0, 1));
    OctetsArticle attendu = f;
    // For the short layout the expected record is its 64 bytes unchanged, followed by the Ident of
    // the main establishment at 64, which makes the 68 bytes of the current size. For the long
    // one, what was read is expected back as it was.
    if (c.taille == 64) {
      attendu = OctetsArticle(SG::TailleFichier);
      for (std::size_t i = 0; i < 64; ++i) attendu.Octet(i, f.Octets()[i]);
      attendu.Entier(64, IdentDans("ETABLISSEMENT", principal_));
    }
    EXPECT_EQ(ecrit, attendu.Octets());
  }
  // A division service whose division is gone is not read; a group service
  // names a group.
  OctetsArticle f(SG::TailleFichier);
  f.Entier(0, 8).Entier(24, IdentDans("MODALITEGEP", cg_)).Entier(28, IdentDans("MATIEREGEP", maths_));
  // No division has the Ident 999. The other references are good, so the refusal can come from the
  // division alone.
  f.Entier(36, 999).Entier(64, IdentDans("ETABLISSEMENT", principal_));
  TServiceGEP s{};
  EXPECT_FALSE(SG::Unite().Lire(SG::Unite().DispositionDe(V(12, 0, 9, 2)), f.data(), &s, 0, 0));
}

// The old format: a discipline without a copy is none, a teacher without one
// leaves the service out, an election modality unknown is kept ("??").
TEST_F(ServicesGEP, OldServicesKeepAnUnknownModalityAndLoseOnlyTheirDiscipline) {
  const std::uint32_t prof = ProfesseurGEP("P1");
  WinTranslation::CreerSiAbsent();
  // Old records name others by their place in the old file, and these entries say which number
  // each place became. They must be recorded before the reading. Places 8 and 9 are left out on
  // purpose for the cases below.
  WinTranslation::MemoriserCorrespondance(MG::Unite().Handle(), 1, cg_);
  WinTranslation::MemoriserCorrespondance(WinMatiereGEP::Unite().Handle(), 2, maths_);
  WinTranslation::MemoriserCorrespondance(WinProfesseurGEP::Unite().Handle(), 3, prof);
  WinTranslation::MemoriserCorrespondance(WinDivisionGEP::Unite().Handle(), 4, seconde_);
  struct Cas {
    const char* matricule;
    std::uint32_t professeur, discipline;
    std::uint8_t election;
  };
  // S1 names discipline 9, which has no entry: it is read with discipline 0. S2 has teacher 0,
  // meaning none, and is kept. S3 names teacher 8, which has no entry, and is dropped. So a
  // reference to nobody and a reference that leads nowhere are treated differently, and two
  // services remain.
  const Cas cas[] = {{"S1", 3, 9, 7}, {"S2", 0, 0, 2}, {"S3", 8, 0, 2}};
  std::vector<OctetsArticle> articles;
  for (const Cas& c : cas) {
    OctetsArticle f(60);
    f.Octet(0, 0).Texte(1, c.matricule).Texte(7, "AG");
    f.Entier(20, 1).Entier(24, 2).Entier(28, c.professeur).Entier(32, 4).Entier(36, c.discipline);
    f.Entier(40, 6).Entier(44, 2).Octet(56, c.election).Octet(57, 1);
    articles.push_back(f);
  }
  LireAncienFormat(Fichier("Ancien.ZEM"), V(9, 0, 0, 0), articles,
                   [](TFluxFichier& flux, std::uint32_t n, bool garder) {
                     SG::LireServicesGEPAncienFormat(flux, n, garder);
                   });
  EXPECT_EQ(SG::NombreDeServicesGEP(), 2u);
  ASSERT_TRUE(SG::AllerAuServiceGEPDeMatricule(principal_, "S1"));
  EXPECT_EQ(SG::ProfesseurGEPServiceGEPCourant(), prof);
  EXPECT_EQ(SG::DisciplineGEPServiceGEPCourant(), 0u);
  EXPECT_EQ(SG::ModaliteDElectionServiceGEPCourant(), 7);
  EXPECT_EQ(SG::TexteModaliteDElectionServiceGEPCourant(), "??");
  // The old records written here give no establishment, so the services belong to the main one.
  // The search by matricule just before depends on it too.
  EXPECT_EQ(SG::EtablissementServiceGEPCourant(), principal_);
  ASSERT_TRUE(SG::AllerAuServiceGEPDeMatricule(principal_, "S2"));
  EXPECT_EQ(SG::ProfesseurGEPServiceGEPCourant(), 0u);
  EXPECT_EQ(SG::TexteModaliteDElectionServiceGEPCourant(), "Obligatoire");
}

TEST_F(ServicesGEP, LinksOfCoursesAndOfGroupsOfEveryLayoutAreRead) {
  const std::uint32_t cours = Cours({});
  const std::uint32_t service = Service("S1", false, seconde_);
  const std::uint32_t groupe = Groupe("G1");
  // One test for three insertions: the product is 0 as soon as one of the numbers is.
  ASSERT_NE(cours * service * groupe, 0u);
  // Current layouts, both ways.
  OctetsArticle cs(CS::TailleFichier);
  cs.Entier(0, 3).Entier(4, IdentDans("COURS", cours)).Entier(8, IdentDans("SERVICEGEP", service));
  TRelationCoursServiceGEP l{};
  const TypeVersion v = V(12, 0, 9, 2);
  ASSERT_TRUE(CS::Unite().Lire(CS::Unite().DispositionDe(v), cs.data(), &l, 0, 0));
  EXPECT_EQ(l.Cours, cours);
  EXPECT_EQ(l.ServiceGEP, service);
  std::vector<std::uint8_t> ecrit(CS::TailleFichier, 0);
  ASSERT_TRUE(CS::Unite().Ecrire(&l, ecrit.data(), 0, 1));
  EXPECT_EQ(ecrit, cs.Octets());
  struct Cas {
    bool estGroupe;
    std::uint32_t premier;
    const char* table;
    bool lu;
  };
  const std::uint32_t partie = Division("2NDE1 GR1", true);
  // The flag at byte 4 chooses the table in which the Ident at 8 is looked up. The first two cases
  // agree with their flag; the third says group but gives a division's Ident, and must not be read
  // as a link.
  const Cas cas[] = {{true, groupe, "GROUPEGEP", true},
                     {false, seconde_, "DIVISIONGEP", true},
                     // A group link naming a division's Ident: no such group.
                     {true, seconde_, "DIVISIONGEP", false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.estGroupe);
    OctetsArticle f(GD::TailleFichier);
    f.Entier(0, 4).Octet(4, c.estGroupe ? 1 : 0).Entier(8, IdentDans(c.table, c.premier));
    f.Entier(12, IdentDans("DIVISIONGEP", partie));
    TRelationGroupeDivisionGEP r{};
    const bool lu = GD::Unite().Lire(GD::Unite().DispositionDe(v), f.data(), &r, 0, 0);
    // The Idents of two tables are independent and may coincide. If the division's Ident is also
    // that of G1, the third record is a valid link to G1, so the case proves nothing and is passed
    // over.
    if (IdentDans(c.table, c.premier) == IdentDans("GROUPEGEP", groupe) && !c.lu) continue;
    ASSERT_EQ(lu, c.lu);
    if (!lu) continue;
    EXPECT_EQ(r.GroupeGEP, c.premier);
    EXPECT_EQ(r.DivisionGEP, partie);
    std::vector<std::uint8_t> e(GD::TailleFichier, 0);
    ASSERT_TRUE(GD::Unite().Ecrire(&r, e.data(), 0, 1));
    EXPECT_EQ(e, f.Octets());
  }
  // Old formats: both sides as places of the old file.
  WinTranslation::CreerSiAbsent();
  WinTranslation::MemoriserCorrespondance(WinCours::Unite().Handle(), 1, cours);
  WinTranslation::MemoriserCorrespondance(SG::Unite().Handle(), 2, service);
  WinTranslation::MemoriserCorrespondance(WinGroupeGEP::Unite().Handle(), 3, groupe);
  WinTranslation::MemoriserCorrespondance(WinDivisionGEP::Unite().Handle(), 4, seconde_);
  // The first record names course place 1 and service place 2, both recorded above. The second
  // names service place 5, which has no entry, so one link is expected out of the two.
  OctetsArticle ancienCS(8), sansService(8);
  ancienCS.Entier(0, 1).Entier(4, 2);
  sansService.Entier(0, 1).Entier(4, 5);
  LireAncienFormat(Fichier("Ancien.ZEM"), V(9, 0, 0, 0), {ancienCS, sansService},
                   [](TFluxFichier& flux, std::uint32_t n, bool garder) {
                     CS::LireRelationsCoursServiceGEPAncienFormat(flux, n, garder);
                   });
  EXPECT_EQ(CS::NombreDeRelationsCoursServiceGEP(), 1u);
  EXPECT_TRUE(CS::AllerALaRelationCoursServiceGEP(cours, service));
  OctetsArticle ancienGD(12);
  // The old layout puts the group flag first and the two places at 4 and 8: group place 3 and
  // division place 4, with the flag at 1 for a group.
  ancienGD.Octet(0, 1).Entier(4, 3).Entier(8, 4);
  LireAncienFormat(Fichier("Ancien2.ZEM"), V(9, 0, 0, 0), {ancienGD},
                   [](TFluxFichier& flux, std::uint32_t n, bool garder) {
                     GD::LireRelationsGroupeDivisionGEPAncienFormat(flux, n, garder);
                   });
  EXPECT_TRUE(GD::AllerALaRelationGroupeDivisionGEP(true, groupe, seconde_));
}

// ---- Walks

// The services of a subject and a division: those of the division itself,
// then those of the groups of its parts, of the modality asked only.
TEST_F(ServicesGEP, TheServicesOfASubjectAndADivisionGoThroughItsPartsGroups) {
  const std::uint32_t premiere = Division("1ERE1", false);
  const std::uint32_t gr1 = Division("2NDE1 GR1", true), gr2 = Division("2NDE1 GR2", true);
  const std::uint32_t g1 = Groupe("G1"), g2 = Groupe("G2"), g3 = Groupe("G3");
  // The structure walked: 2NDE1 has two parts, GR1 followed by group G1 and GR2 followed by G2,
  // while G3 is linked straight to 1ERE1 without a part between them.
  ASSERT_TRUE(GD::CreerRelationGroupeDivisionGEP(false, seconde_, gr1));
  ASSERT_TRUE(GD::CreerRelationGroupeDivisionGEP(false, seconde_, gr2));
  ASSERT_TRUE(GD::CreerRelationGroupeDivisionGEP(true, g1, gr1));
  ASSERT_TRUE(GD::CreerRelationGroupeDivisionGEP(true, g2, gr2));
  ASSERT_TRUE(GD::CreerRelationGroupeDivisionGEP(true, g3, premiere));
  EXPECT_FALSE(GD::CreerRelationGroupeDivisionGEP(true, g1, gr1));
  EXPECT_FALSE(GD::CreerRelationGroupeDivisionGEP(true, seconde_, gr1));  // no such group
  const std::uint32_t classe = Service("S1", false, seconde_);
  // Same target, subject and modality as S1 but election 3: it keeps the two keys distinct and
  // gives the walk something to leave out when 2 is asked.
  const std::uint32_t facultatif = Service("S2", false, seconde_, 3);
  const std::uint32_t deG1 = Service("S3", true, g1), deG2 = Service("S4", true, g2);
  ASSERT_NE(Service("S5", true, g3), 0u);
  ASSERT_NE(Service("S6", false, premiere), 0u);
  const std::uint32_t autre = MatiereGEP("0201");
  ASSERT_NE(Service("S7", true, g1, 2, 0, autre), 0u);
  const auto vus = [](std::uint32_t matiere, std::uint8_t election, std::uint32_t division) {
    std::vector<std::uint32_t> v;
    // Returning false lets the walk go on to the next service. The callback takes no argument: the
    // service visited is the current one of its table.
    SG::ParcourirServicesGEPDeMatiereEtDivision(matiere, election, division, [&v] {
      v.push_back(SG::Unite().NumeroCourant());
      return false;
    });
    return v;
  };
  struct Cas {
    const char* quoi;
    std::uint32_t division;
    std::uint8_t election;
    std::vector<std::uint32_t> services;
  };
  // For 2NDE1 and election 2 the walk gives S1, then S3 and S4 through the parts. S7 has another
  // subject and S2 another election. For 1ERE1 it gives S6 alone: S5 belongs to G3, which no part
  // leads to. Ident 6 is S6's because it is the sixth service inserted.
  const Cas cas[] = {
      {"a division with parts", seconde_, 2, {classe, deG1, deG2}},
      {"another election modality", seconde_, 3, {facultatif}},
      {"a division alone: its own, not its group's", premiere, 2, {SG::NumeroServiceGEPDIdent(6)}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    EXPECT_EQ(vus(maths_, c.election, c.division), c.services);
  }
  // The forecast sees them, each with the divisions of its group.
  std::vector<std::vector<std::uint32_t>> divisions;
  // The forecast reaches the imported services through hooks, so this also shows that they are
  // connected and that they agree with the walk above.
  EXPECT_TRUE(WinServicePrev::Services.ExisteServicesGEP());
  WinServicePrev::Services.ParcourirServicesGEPDeMatiereEtDivision(
      maths_, 2, seconde_, [&](const WinServicePrev::TServiceGEP& g) {
        divisions.push_back(g.DivisionsGEP);
        return false;
      });
  // One list per service, in the order of the walk. The division's own service comes with an empty
  // list; those of G1 and G2 give 2NDE1, the division of their part, and not the part itself.
  EXPECT_EQ(divisions, (std::vector<std::vector<std::uint32_t>>{{}, {seconde_}, {seconde_}}));
  // A part names the division it belongs to; a division names none.
  EXPECT_EQ(GD::NumeroDivisionGEPDePartie(gr2), seconde_);
  EXPECT_EQ(GD::NumeroDivisionGEPDePartie(premiere), 0u);
}

// The divisions of a service: its own, or each of its group's, a part
// standing for its class (twice when the group spans two parts of it).
TEST_F(ServicesGEP, TheDivisionsOfAGroupServiceNameAPartsClassOncePerPart) {
  const std::uint32_t gr1 = Division("2NDE1 GR1", true), gr2 = Division("2NDE1 GR2", true);
  const std::uint32_t premiere = Division("1ERE1", false);
  const std::uint32_t g1 = Groupe("G1");
  ASSERT_TRUE(GD::CreerRelationGroupeDivisionGEP(false, seconde_, gr1));
  ASSERT_TRUE(GD::CreerRelationGroupeDivisionGEP(false, seconde_, gr2));
  // Membership links carry false and tie a part to its division; these carry true and tie the
  // group to what it gathers, here two parts and a whole division.
  for (const std::uint32_t d : {gr1, gr2, premiere})
    ASSERT_TRUE(GD::CreerRelationGroupeDivisionGEP(true, g1, d));
  ASSERT_TRUE(WinGroupeGEP::AllerAuGroupeGEP(g1));
  // Counts the links of the current group, hence the selection just before. Three links give 3,
  // although they lead to two divisions.
  EXPECT_EQ(GD::NombreDeDivisionsGEPDuGroupeGEPCourant(), 3u);
  const auto divisions = [] {
    std::vector<std::uint32_t> v;
    GD::ParcourirDivisionsGEPDuServiceGEPCourant([&v] {
      v.push_back(WinDivisionGEP::Unite().NumeroCourant());
      return false;
    });
    return v;
  };
  ASSERT_TRUE(SG::AllerAuServiceGEP(Service("S1", true, g1)));
  // GR1 and GR2 both give 2NDE1 and the third link gives 1ERE1 as it is. Callers that need each
  // division once must remove the repeats themselves or use DivisionsDeElementGEP.
  std::vector<std::uint32_t> attendu{seconde_, seconde_, premiere};
  EXPECT_EQ(divisions(), attendu);
  ASSERT_TRUE(SG::AllerAuServiceGEP(Service("S2", false, premiere)));
  EXPECT_EQ(divisions(), std::vector<std::uint32_t>{premiere});
  // A division without the part flag stays current, whatever links name it.
  ASSERT_TRUE(WinDivisionGEP::AllerALaDivisionGEP(premiere));
  // The false result means that nothing was moved to: the caller may go on using the current
  // division as the one it asked for.
  EXPECT_FALSE(GD::AllerALaDivisionGEPDePartieCourante());
  EXPECT_EQ(WinDivisionGEP::Unite().NumeroCourant(), premiere);
}

// The divisions a GEP group is linked to, each once and in order, a part
// standing for the division it belongs to; a part of no division, none.
TEST_F(ServicesGEP, TheDivisionsOfAGroupAreListedEachOnceAPartGivingItsDivision) {
  const std::uint32_t premiere = Division("1ERE1", false);
  const std::uint32_t gr1 = Division("1ERE1 GR1", true), gr2 = Division("1ERE1 GR2", true);
  const std::uint32_t seule = Division("X GR", true);
  ASSERT_TRUE(GD::CreerRelationGroupeDivisionGEP(false, premiere, gr1));
  ASSERT_TRUE(GD::CreerRelationGroupeDivisionGEP(false, premiere, gr2));
  struct Cas {
    const char* quoi;
    std::vector<std::uint32_t> liens;
    std::vector<std::uint32_t> attendues;
  };
  // The third case is the telling one: GR2, GR1 and 1ERE1 are three links that come down to 1ERE1
  // once. In the last, the part X GR has no membership link, so the group ends with an empty list
  // even though it has a link.
  const Cas cas[] = {
      {"no link", {}, {}},
      {"a division", {premiere}, {premiere}},
      {"two parts of one division and the division", {gr2, gr1, premiere}, {premiere}},
      {"a part and another division", {gr1, seconde_}, {premiere, seconde_}},
      {"a part of no division", {seule}, {}},
  };
  int n = 0;
  for (const Cas& c : cas) {
    const std::uint32_t g = Groupe(("G" + std::to_string(++n)).c_str());
    ASSERT_NE(g, 0u);
    for (const std::uint32_t d : c.liens) ASSERT_TRUE(GD::CreerRelationGroupeDivisionGEP(true, g, d));
    std::vector<std::uint32_t> attendues = c.attendues;
    // The result is ordered by number. Sorting the expected list the same way keeps the cases free
    // of the order in which the divisions were inserted.
    std::sort(attendues.begin(), attendues.end());
    // The function has to pass over other divisions to find its answer. Placing the table on 2NDE1
    // first allows the last expectation to show that the caller's position is given back.
    ASSERT_TRUE(WinDivisionGEP::AllerALaDivisionGEP(seconde_));
    TListeNumeros liste;
    Traces::InitialiserListe(liste);
    // The result says whether the list holds anything, so it is false for a group without links
    // and for one whose single part has no division.
    EXPECT_EQ(WinDivisionGEP::DivisionsDeElementGEP(g, liste), !attendues.empty()) << c.quoi;
    std::vector<std::uint32_t> v;
    // The list is numbered from 1, hence bounds that include Nombre. Its contents are copied out
    // before it is released, and the comparison is made on the copy.
    for (std::uint32_t i = 1; i <= liste.Nombre; ++i) v.push_back(liste.Valeur(i));
    Traces::LibererListe(liste);
    EXPECT_EQ(v, attendues) << c.quoi;
    EXPECT_EQ(WinDivisionGEP::Unite().NumeroCourant(), seconde_) << c.quoi << ": position kept";
  }
}

// A part belongs to the division its membership link names: one without
// it is told and, when correcting, deleted.
TEST_F(ServicesGEP, APartWithoutItsDivisionIsTold) {
  const std::uint32_t lie = Division("2NDE1 GR1", true), seul = Division("2NDE1 GR2", true);
  ASSERT_TRUE(GD::CreerRelationGroupeDivisionGEP(false, seconde_, lie));
  // Set before any check runs, so that a question asked while correcting gets an answer. The
  // division and the linked part are checked with correction on as well, and must come through
  // without a message.
  reponses_.ReponseParDefaut(1);
  for (const std::uint32_t d : {seconde_, lie}) {
    ASSERT_TRUE(WinDivisionGEP::AllerALaDivisionGEP(d));
    EXPECT_TRUE(WinDivisionGEP::VerifierDivisionGEPCourante(true, true));
  }
  EXPECT_TRUE(Textes().empty());
  ASSERT_TRUE(WinDivisionGEP::AllerALaDivisionGEP(seul));
  EXPECT_FALSE(WinDivisionGEP::VerifierDivisionGEPCourante(true, true));
  // Two texts are told for the lone part. The first is compared on its fixed beginning, 39
  // characters, leaving out what follows it.
  ASSERT_EQ(Textes().size(), 2u);
  EXPECT_EQ(Textes()[0].substr(0, 39), "Partie de DivisionGEP sans divisionGEP ");
  EXPECT_FALSE(WinDivisionGEP::ExisteDivisionGEP(seul));
}

// ---- Deletions

// The link of a group service and a course: going, it takes the group's
// name off the course's single teacher; a course of two teachers keeps its
// names, and a course whose link is to a division service too.
TEST_F(ServicesGEP, ALinkGoneTakesTheGroupsNameOffASingleTeacher) {
  const std::uint32_t g1 = Groupe("G1");
  const std::uint32_t dupont = Professeur("Dupont"), martin = Professeur("Martin");
  struct Cas {
    const char* quoi;
    bool groupe;
    std::vector<std::uint32_t> professeurs;
    std::string nom, reste;
  };
  // The name is removed under three conditions together: a group's service, one teacher, and a
  // name equal to the group's. Each of the last three cases breaks one of them, and the name given
  // must then remain.
  const Cas cas[] = {
      {"a single teacher named after the group", true, {dupont}, "G1", ""},
      {"a single teacher of another name", true, {dupont}, "G2", "G2"},
      {"two teachers", true, {dupont, martin}, "G1", "G1"},
      {"a division service", false, {dupont}, "G1", "G1"},
  };
  int n = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    const std::uint32_t cours = Cours(c.professeurs);
    ASSERT_NE(cours, 0u);
    // Every teacher of the course receives the name, so in the case of two teachers each holds G1
    // and the first one is enough to see that it was kept.
    for (const std::uint32_t l : RC::RelationsDuCours(cours, RC::Professeur))
      ASSERT_TRUE(RC::ModifierNomGroupeRelation(l, c.nom));
    // The three group cases give services of the same key. That works because each service is
    // deleted before the next turn inserts its own.
    const std::uint32_t service =
        Service(("S" + std::to_string(++n)).c_str(), c.groupe, c.groupe ? g1 : seconde_);
    ASSERT_TRUE(CS::CreerRelationCoursServiceGEP(cours, service));
    // Read while the link exists: the service of a group gives the group's name and that of a
    // division an empty one, whatever the teacher link says. In the second case it is G1 although
    // the teacher bears G2.
    EXPECT_EQ(CS::NomGroupeGEPDeCours(cours), c.groupe ? "G1" : "");
    // The service goes, and its link with it.
    ASSERT_TRUE(SG::SupprimerServiceGEP(service, false));
    EXPECT_FALSE(CS::AllerALaRelationCoursServiceGEP(cours, service));
    EXPECT_EQ(NomGroupeDuProfesseur(cours), c.reste);
  }
  // A link needs both ends: course 0 is refused with a good service, and service 77, which was not
  // created, with a good course.
  EXPECT_FALSE(CS::CreerRelationCoursServiceGEP(0, Service("S9", true, g1)));
  EXPECT_FALSE(CS::CreerRelationCoursServiceGEP(Cours({}), 77));
}

// The group name of a course is its first service's: none when that one is
// a division's, even when a later one is a group's.
TEST_F(ServicesGEP, ACoursesGroupNameIsItsFirstServicesAndGoesWithTheCourse) {
  const std::uint32_t g1 = Groupe("G1");
  const std::uint32_t cours = Cours({Professeur("Dupont")});
  // The order of the two links is the point: the division's service is linked first and decides
  // that the name is empty, though the second would give G1.
  const std::uint32_t deClasse = Service("S1", false, seconde_), deGroupe = Service("S2", true, g1);
  ASSERT_TRUE(CS::CreerRelationCoursServiceGEP(cours, deClasse));
  ASSERT_TRUE(CS::CreerRelationCoursServiceGEP(cours, deGroupe));
  EXPECT_FALSE(CS::CreerRelationCoursServiceGEP(cours, deGroupe));
  EXPECT_EQ(CS::NomGroupeGEPDeCours(cours), "");
  ASSERT_TRUE(WinCours::AllerAuCours(cours));
  // A course without a teacher still gives G1 as group name, which shows that the name is drawn
  // from the services and not from the teacher links.
  const std::uint32_t autre = Cours({});
  ASSERT_TRUE(CS::CreerRelationCoursServiceGEP(autre, deGroupe));
  EXPECT_EQ(CS::NomGroupeGEPDeCours(autre), "G1");
  std::vector<std::uint32_t> vus;
  CS::ParcourirCoursDeServiceGEP(deGroupe, [&vus] {
    vus.push_back(WinCours::Unite().NumeroCourant());
    return false;
  });
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{cours, autre}));
  // The course goes with its links.
  ASSERT_TRUE(WinCours::AllerAuCours(cours));
  ASSERT_TRUE(WinCours::SupprimerCoursCourant(false));
  // Three links existed, two of the deleted course and one of the other; the last remains. The
  // deleted course then has no service and gives an empty name instead of an error.
  EXPECT_EQ(CS::NombreDeRelationsCoursServiceGEP(), 1u);
  EXPECT_EQ(CS::NomGroupeGEPDeCours(cours), "");
}

// The course check's group name of a single teacher: the GEP group of the
// course's first service, empty for a division's service, and nothing at
// all for a course that implements no service, whose teacher's group name
// is the user's to keep.
TEST_F(ServicesGEP, TheGroupNameTheCourseCheckWantsIsNoneWithoutServices) {
  // The hook must be set before it is called, so the test stops here when it is not.
  ASSERT_TRUE(WinCours::Services.NomGroupeServicesGEP);
  const std::uint32_t g1 = Groupe("G1");
  const std::uint32_t deGroupe = Cours({Professeur("Dupont")}), deClasse = Cours({}), sans = Cours({});
  ASSERT_TRUE(CS::CreerRelationCoursServiceGEP(deGroupe, Service("S1", true, g1)));
  ASSERT_TRUE(CS::CreerRelationCoursServiceGEP(deClasse, Service("S2", false, seconde_)));
  // An empty text and no value are different answers: the first says that the teacher should have
  // no group name, the second gives no opinion. A caller that treated them alike would erase names
  // on courses without services.
  const struct {
    std::uint32_t cours;
    std::optional<std::string> attendu;
  } cas[] = {{deGroupe, "G1"}, {deClasse, ""}, {sans, std::nullopt}};
  for (const auto& c : cas) {
    ASSERT_TRUE(WinCours::AllerAuCours(c.cours));
    EXPECT_EQ(WinCours::Services.NomGroupeServicesGEP(), c.attendu) << c.cours;
  }
}

// A teacher whose courses give no subject takes those its GEP teacher's
// services teach, for their time taught.
TEST_F(ServicesGEP, ATeacherWithoutCoursesTakesTheSubjectsOfItsGEPServices) {
  const std::uint32_t dupont = Professeur("Dupont");
  const std::uint32_t gep = ProfesseurGEP("P1");
  ASSERT_TRUE(WinRelationProfesseurProfesseurGEP::CreerRelationProfesseurProfesseurGEP(dupont, gep, "P1"));
  ASSERT_TRUE(WinMatiere::CreerMatiere("MATHS", "Mathématiques"));
  const std::uint32_t matiere = WinMatiere::Unite().NumeroCourant();
  // The services teach GEP subjects, and this link says which subject of the base stands for 0613.
  // Without it the two services below would give the teacher nothing, as S3 does with 0201.
  ASSERT_TRUE(WinRelationMatiereMatiereGEP::CreerRelationMatiereMatiereGEP(matiere, maths_, "0613", "0613"));
  // Same teacher, division and subject, but elections 2 and 3, so that the two keys differ and
  // both services are kept.
  ASSERT_NE(Service("S1", false, seconde_, 2, gep), 0u);
  ASSERT_NE(Service("S2", false, seconde_, 3, gep), 0u);
  // A service of a GEP subject that names no subject of the base gives none.
  ASSERT_NE(Service("S3", false, seconde_, 2, gep, MatiereGEP("0201")), 0u);
  WinRelationProfMatiere::CalculerMatieresDesProfesseurs();
  ASSERT_TRUE(WinRelationProfMatiere::AllerALaRelation(matiere, dupont));
  // S1 and S2 each count 6 of time taught, so 12 in all for the one subject. S3 adds nothing, or
  // the sum or the number of subjects below would be higher.
  EXPECT_EQ(WinRelationProfMatiere::Unite().Tampon()->DureeTmp, 12u);
  EXPECT_TRUE(WinRelationProfMatiere::Unite().Tampon()->MatierePrincipale);
  std::uint32_t n = 0;
  // The comma counts the subject and then returns false, which carries the walk on.
  WinRelationProfMatiere::ParcourirMatieresDuProfesseur(dupont, [&n] { return ++n, false; });
  EXPECT_EQ(n, 1u);
}

// A course copied on some of its weeks, or split, gives its copy its links.
TEST_F(ServicesGEP, ACopyOfACourseImplementsItsServices) {
  const std::uint32_t g1 = Groupe("G1");
  const std::uint32_t cours = Cours({Professeur("Dupont")});
  const std::uint32_t deGroupe = Service("S1", true, g1), deClasse = Service("S2", false, seconde_);
  ASSERT_TRUE(CS::CreerRelationCoursServiceGEP(cours, deGroupe));
  ASSERT_TRUE(CS::CreerRelationCoursServiceGEP(cours, deClasse));
  const auto services = [](std::uint32_t c) {
    std::vector<std::uint32_t> v;
    CS::ParcourirServicesGEPDeCours(c, [&v] {
      v.push_back(SG::Unite().NumeroCourant());
      return false;
    });
    return v;
  };
  const std::vector<std::uint32_t> attendu{deGroupe, deClasse};
  ASSERT_TRUE(WinCours::AllerAuCours(cours));
  bool fait = false;
  // Weeks 1 to 20 take part of the year, which leads to a distinct copy, returned by number. The
  // order of the services is compared too, because the first one decides the course's group name.
  const std::uint32_t copie = WinCours::DupliquerCoursSurSemaines(
      std::nullopt, TypeDomaineHebdomadaire::Intervalle(1, 20), false, false, fait);
  ASSERT_NE(copie, 0u);
  EXPECT_EQ(services(copie), attendu);
  // A split copy (current) takes them through the split's own routine.
  const std::uint32_t partage = Cours({});
  ASSERT_TRUE(WinCours::AllerAuCours(partage));
  // The argument is the source; the destination is the current course. Selecting the copy
  // beforehand is therefore part of the call, and the expectations after it check that the source
  // keeps its own links.
  WinAffDomaine::Services.CopierServicesGEP(cours);
  EXPECT_EQ(services(partage), attendu);
  EXPECT_EQ(services(cours), attendu);
}

// What goes with a subject, a teacher, a group, a division (its parts with
// it) and an establishment.
TEST_F(ServicesGEP, TheDeletionsOfWhatAServiceNamesReachIt) {
  const std::uint32_t prof = ProfesseurGEP("P1");
  const std::uint32_t gr1 = Division("2NDE1 GR1", true), g1 = Groupe("G1");
  ASSERT_TRUE(GD::CreerRelationGroupeDivisionGEP(false, seconde_, gr1));
  ASSERT_TRUE(GD::CreerRelationGroupeDivisionGEP(true, g1, gr1));
  // One service for each thing about to be deleted: S1 for the teacher, S2 for the group, S3 for
  // the part, S4 for the subject and the establishment. Each deletion below can then be seen on
  // its own.
  const std::uint32_t deProf = Service("S1", false, seconde_, 2, prof);
  const std::uint32_t deGroupe = Service("S2", true, g1);
  const std::uint32_t dePartie = Service("S3", false, gr1);
  const std::uint32_t annexe = EtablissementDeTest(2);
  const std::uint32_t lettres = MatiereGEP("0201");
  const std::uint32_t deLettres = Service("S4", false, seconde_, 2, 0, lettres);
  ASSERT_TRUE(SG::AllerAuServiceGEP(deLettres));
  ASSERT_TRUE(SG::ModifierEtablissementServiceGEPCourant(annexe));
  // The setters refuse a reference that leads nowhere: there is no service without an
  // establishment, and teacher 77 does not exist.
  EXPECT_FALSE(SG::ModifierEtablissementServiceGEPCourant(0));
  EXPECT_FALSE(SG::ModifierProfesseurGEPServiceGEPCourant(77));
  ASSERT_TRUE(WinEtablissement::AllerALEtablissement(annexe));
  ASSERT_TRUE(WinEtablissement::SupprimerEtablissementCourant(false));
  // An establishment is the exception: its service survives and goes back to the main one. It
  // must, for the same service is used next to show the deletion of its subject.
  EXPECT_EQ(SG::EtablissementServiceGEP(deLettres), principal_);
  ASSERT_TRUE(WinMatiereGEP::AllerALaMatiereGEP(lettres));
  ASSERT_TRUE(WinMatiereGEP::SupprimerMatiereGEPCourante(false, true));
  EXPECT_FALSE(SG::ExisteServiceGEP(deLettres));
  ASSERT_TRUE(WinProfesseurGEP::SupprimerProfesseurGEP(prof));
  // Deleting a teacher in the ordinary way takes the service along, whereas the check of a service
  // whose teacher reference is bad keeps it. The two paths must not be confused.
  EXPECT_FALSE(SG::ExisteServiceGEP(deProf));
  ASSERT_TRUE(WinGroupeGEP::AllerAuGroupeGEP(g1));
  // The group goes with its service S2 and its link to the part. The part stays, along with its
  // membership link and S3, for the last step.
  ASSERT_TRUE(WinGroupeGEP::SupprimerGroupeGEPCourant(false));
  EXPECT_FALSE(SG::ExisteServiceGEP(deGroupe));
  EXPECT_FALSE(GD::AllerALaRelationGroupeDivisionGEP(true, g1, gr1));
  // A division takes its parts, their links and their services with it.
  ASSERT_TRUE(WinDivisionGEP::AllerALaDivisionGEP(seconde_));
  // The division reaches S3 in two steps: its membership link leads to the part GR1, and the
  // part's deletion takes its service. The two counts of 0 show that no link or service is left
  // behind.
  ASSERT_TRUE(WinDivisionGEP::SupprimerDivisionGEPCourante(false));
  EXPECT_FALSE(WinDivisionGEP::ExisteDivisionGEP(gr1));
  EXPECT_FALSE(SG::ExisteServiceGEP(dePartie));
  EXPECT_EQ(GD::NombreDeRelationsGroupeDivisionGEP(), 0u);
  EXPECT_EQ(SG::NombreDeServicesGEP(), 0u);
}

// ---- Checks and merge

TEST_F(ServicesGEP, AServicesChecksMendWhatTheyCanAndDeleteTheRest) {
  const std::uint32_t prof = ProfesseurGEP("P1");
  ASSERT_TRUE(WinDisciplineGEP::CreerDisciplineGEP("L0201"));
  const std::uint32_t discipline = WinDisciplineGEP::Unite().NumeroCourant();
  struct Cas {
    const char* quoi;
    std::uint32_t decalage;  // the reference written over
    std::vector<std::string> messages;
    bool garde;
  };
  // Offset of the field in the record held in memory, not in the file. It is computed from the
  // member, so it follows any change of the structure.
  const std::uint32_t d = OctetsFichier::Decalage(&TServiceGEP::ProfesseurGEP);
  // Teacher, discipline and establishment can be mended: one message, and the service stays.
  // Without its division or its subject a service has no meaning: a second message says that
  // correction is impossible, and it is deleted.
  const Cas cas[] = {
      {"a teacher gone", d, {"NumeroProfesseur incorrect pour le serviceGEP "}, true},
      {"a discipline gone", OctetsFichier::Decalage(&TServiceGEP::DisciplineGEP),
       {"NumeroDiscipline incorrect pour le serviceGEP "}, true},
      {"an establishment gone", OctetsFichier::Decalage(&TServiceGEP::Etablissement),
       {"NumeroEtablissement incorrect pour le service GEP "}, true},
      {"a division gone", OctetsFichier::Decalage(&TServiceGEP::GroupeGEP),
       {"NumeroDivision incorrect pour le serviceGEP ", "Correction impossible pour le serviceGEP "},
       false},
      {"a subject gone", OctetsFichier::Decalage(&TServiceGEP::MatiereGEP),
       {"NumeroMatiere incorrect pour le serviceGEP ", "Correction impossible pour le serviceGEP "},
       false},
  };
  int n = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    // Each of its own election modality: the key of the services kept is unique.
    ++n;
    // The election is the turn's number, 1 to 5. The services mended in the first three turns stay
    // in the base with the same division and subject, so a shared election could make a later
    // insertion fail.
    const std::uint32_t s = Service(("S" + std::to_string(n)).c_str(), false, seconde_,
                                    static_cast<std::uint8_t>(n), prof);
    ASSERT_NE(s, 0u);
    ASSERT_TRUE(SG::AllerAuServiceGEP(s));
    ASSERT_TRUE(SG::ModifierDisciplineGEPServiceGEPCourant(discipline));
    ASSERT_TRUE(AbimerReference("SERVICEGEP", s, c.decalage));
    reponses_.ReponseParDefaut(1);
    // The messages pile up from one turn to the next, so the turn's own begin after those already
    // there.
    const std::size_t avant = Textes().size();
    // The check works on the current service, which is selected again once its reference has been
    // written over.
    ASSERT_TRUE(SG::AllerAuServiceGEP(s));
    // The result is false even when the fault is mended: it tells what was found, not the state
    // left behind. The second check, further down, is the one that tells whether the mending was
    // complete.
    EXPECT_FALSE(SG::VerifierServiceGEPCourant(true, true));
    const std::vector<std::string> textes = Textes();
    ASSERT_EQ(textes.size(), avant + c.messages.size());
    for (std::size_t i = 0; i < c.messages.size(); ++i)
      EXPECT_EQ(textes[avant + i].substr(0, c.messages[i].size()), c.messages[i]);
    EXPECT_EQ(SG::ExisteServiceGEP(s), c.garde);
    if (!c.garde) continue;
    ASSERT_TRUE(SG::AllerAuServiceGEP(s));
    EXPECT_TRUE(SG::VerifierServiceGEPCourant(false, false));
  }
  // A group service names its group in the message.
  const std::uint32_t g1 = Groupe("G1");
  const std::uint32_t s = Service("S9", true, g1);
  // The field damaged is the one used for a division above, but with the group flag set it is told
  // as a group. With the first argument false there is a single message, where the damaged
  // division gave two.
  ASSERT_TRUE(AbimerReference("SERVICEGEP", s, OctetsFichier::Decalage(&TServiceGEP::GroupeGEP)));
  const std::size_t avant = Textes().size();
  ASSERT_TRUE(SG::AllerAuServiceGEP(s));
  EXPECT_FALSE(SG::VerifierServiceGEPCourant(false, true));
  ASSERT_EQ(Textes().size(), avant + 1);
  EXPECT_EQ(Textes()[avant].substr(0, 13), "NumeroGroupe ");
}

// A merged service whose key the target holds stands for the target's; a
// service takes its modality of the same code.
TEST_F(ServicesGEP, AMergedServiceOfAKeyTakenIsTheTargets) {
  const std::uint32_t service = Service("S1", false, seconde_);
  ASSERT_TRUE(SG::AllerAuServiceGEP(service));
  ASSERT_TRUE(SG::ModifierTraiteServiceGEPCourant(true));
  // Saved before the target receives another modality: the copy loaded as base 1 holds CG alone,
  // and a service identical to the target's.
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Source.ZEM")));
  ASSERT_TRUE(bases_.Charger(Fichier("Source.ZEM"), 1));
  // The modality and the counts below concern the target, so base 0 is made current whatever the
  // loading left.
  NetBase::BaseCourante = 0;
  ASSERT_TRUE(MG::CreerModaliteGEP("AP"));
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  // CG exists on both sides and is found by its code, so the target has CG and AP and no second
  // CG. The service refers to the target's CG after that, gets the same key, and is counted once.
  EXPECT_EQ(MG::NombreDeModalitesGEP(), 2u);
  EXPECT_EQ(SG::NombreDeServicesGEP(), 1u);
  // The key is made of the establishment, the teacher, the group flag with its target, the
  // subject, the modality and the election. The matricule is not part of it. Finding the number
  // from before the merge shows that the target's record was kept.
  ASSERT_TRUE(SG::AllerAuServiceGEPDeCle(principal_, 0, false, seconde_, maths_, cg_, 2));
  EXPECT_EQ(SG::Unite().NumeroCourant(), service);
  bases_.Liberer(1);
}

// ---- Rooms and the students' options

TEST_F(ServicesGEP, ARoomOfEveryLayoutIsReadAndItsNameIsUnique) {
  OctetsArticle f(WinSalleGEP::TailleFichier);
  // The name has 16 bytes, from 4 to 19: 15 characters and their end. The flag follows at 20; in
  // the old record, which has no Ident, the same two fields start at 0 and 16.
  f.Entier(0, 4).Texte(4, "B204").Octet(20, 1);
  TSalleGEP salle{};
  ASSERT_TRUE(WinSalleGEP::Unite().Lire(WinSalleGEP::Unite().DispositionDe(V(12, 0, 9, 2)),
                                        f.data(), &salle, 0, 0));
  EXPECT_EQ(salle.Nom.str(), "B204");
  EXPECT_TRUE(salle.Traite);
  std::vector<std::uint8_t> ecrit(WinSalleGEP::TailleFichier, 0);
  ASSERT_TRUE(WinSalleGEP::Unite().Ecrire(&salle, ecrit.data(), 0, 1));
  EXPECT_EQ(ecrit, f.Octets());
  OctetsArticle ancien(17);
  ancien.Texte(0, "LABO").Octet(16, 1);
  LireAncienFormat(Fichier("Ancien.ZEM"), V(9, 0, 0, 0), {ancien},
                   [](TFluxFichier& flux, std::uint32_t n, bool garder) {
                     WinSalleGEP::LireSallesGEPAncienFormat(flux, n, garder);
                   });
  ASSERT_TRUE(WinSalleGEP::AllerALaSalleGEPDeNom("LABO"));
  EXPECT_TRUE(WinSalleGEP::TraiteSalleGEPCourante());
  // A name is cut to 15 and unique.
  ASSERT_TRUE(WinSalleGEP::CreerSalleGEP("SALLE DES SCIENCES"));
  // The cut keeps "SALLE DES SCIEN", 15 characters. Uniqueness is judged after it, so a longer
  // name with the same beginning is refused, and a search cuts its argument likewise, so the full
  // name finds the room.
  EXPECT_EQ(WinSalleGEP::NomSalleGEPCourante(), "SALLE DES SCIEN");
  EXPECT_FALSE(WinSalleGEP::CreerSalleGEP("SALLE DES SCIENCES 2"));
  EXPECT_TRUE(WinSalleGEP::AllerALaSalleGEPDeNom("SALLE DES SCIENCES"));
  EXPECT_TRUE(WinSalleGEP::ModifierTraiteSalleGEPCourante(true));
  EXPECT_EQ(WinSalleGEP::DecrireSalleGEPCourante({3, 4}, "", 0, false, false),
            "SalleGEP : Nom = 'SALLE DES SCIEN'; Traite = Vrai;");
  EXPECT_EQ(WinTraitement::NomCommande(0x803C0203), "CM_MODIFIER_TRAITE_SALLEGEP");
  EXPECT_TRUE(WinSalleGEP::VerifierTableSalleGEP(true, true));
}

// A student's options: one link per rank and subject, from rank 1, walked
// in rank order; a link of a student or a subject that is not there is
// neither made nor read; the subject takes its links with it.
TEST_F(ServicesGEP, AStudentsOptionsAreRankedFromOne) {
  namespace ME = WinRelationMatiereEleveGEP;
  const std::uint32_t eleve = InsererArticleDe("ELEVEGEP", 40);
  const std::uint32_t lettres = MatiereGEP("0201"), anglais = MatiereGEP("0301");
  ASSERT_NE(eleve, 0u);
  struct Cas {
    const char* quoi;
    std::int32_t rang;
    std::uint32_t eleve, matiere;
    bool cree;
  };
  // The key is the whole triple: the same subject is accepted under ranks 7 and 3, and refused
  // when rank 3 comes again. The refusals each have a single fault, rank, student or subject, and
  // three links remain.
  const Cas cas[] = {
      {"rank 7", 7, eleve, maths_, true},
      {"rank 1", 1, eleve, anglais, true},
      {"the same subject under another rank", 3, eleve, maths_, true},
      {"the same link again", 3, eleve, maths_, false},
      {"rank 0", 0, eleve, lettres, false},
      {"a rank below 0", -2, eleve, lettres, false},
      {"no such student", 2, 99, lettres, false},
      {"no student", 2, 0, lettres, false},
      {"no such subject", 2, eleve, 99, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    EXPECT_EQ(ME::CreerRelationMatiereEleveGEP(c.rang, c.eleve, c.matiere), c.cree);
  }
  EXPECT_EQ(ME::NombreDeRelationsMatiereEleveGEP(), 3u);
  std::vector<std::int32_t> rangs;
  ME::ParcourirMatieresGEPDEleveGEP(eleve, [&rangs] {
    rangs.push_back(ME::Unite().Tampon()->Rang);
    return false;
  });
  // Created in the order 7, 1, 3 and walked as 1, 3, 7: the order is that of the ranks, not of
  // insertion.
  EXPECT_EQ(rangs, (std::vector<std::int32_t>{1, 3, 7}));
  std::uint32_t vus = 0;
  // The student is met once per link, here twice, for maths is held under ranks 3 and 7. A caller
  // counting students would have to remove the repeats.
  ME::ParcourirElevesGEPDeMatiereGEP(maths_, [&vus] { return ++vus, false; });
  EXPECT_EQ(vus, 2u);
  // The file record, both ways; a link of a student not in the file is left
  // out.
  const TDisposition& d = ME::Unite().DispositionDe(V(12, 0, 9, 2));
  const std::uint32_t identLu = IdentDans("ELEVEGEP", eleve);
  // One student exists, so the Ident after his leads to nobody. The two records are otherwise the
  // same, which pins the refusal on the student.
  for (const std::uint32_t identEleve : {identLu, identLu + 1}) {
    SCOPED_TRACE(identEleve);
    OctetsArticle f(ME::TailleFichier);
    f.Entier(0, 9).Entier(4, 5).Entier(8, identEleve).Entier(12, IdentDans("MATIEREGEP", lettres));
    TRelationMatiereEleveGEP r{};
    ASSERT_EQ(ME::Unite().Lire(d, f.data(), &r, 0, 0), identEleve == identLu);
    if (identEleve != identLu) continue;
    EXPECT_EQ(r.EleveGEP, eleve);
    EXPECT_EQ(r.Rang, 5);
    std::vector<std::uint8_t> ecrit(ME::TailleFichier, 0);
    ASSERT_TRUE(ME::Unite().Ecrire(&r, ecrit.data(), 0, 1));
    EXPECT_EQ(ecrit, f.Octets());
  }
  ASSERT_TRUE(WinMatiereGEP::AllerALaMatiereGEP(maths_));
  ASSERT_TRUE(WinMatiereGEP::SupprimerMatiereGEPCourante(false, true));
  // Ranks 3 and 7 were links to maths and leave with it, so the one to 0301 at rank 1 remains. The
  // record read just above filled r and added no link to the table.
  EXPECT_EQ(ME::NombreDeRelationsMatiereEleveGEP(), 1u);
  // The old format: the places of the student and the subject.
  WinTranslation::CreerSiAbsent();
  WinTranslation::MemoriserCorrespondance(UniteTable::Trouver("ELEVEGEP")->Handle(), 2, eleve);
  WinTranslation::MemoriserCorrespondance(WinMatiereGEP::Unite().Handle(), 3, lettres);
  OctetsArticle ancien(12), sansMatiere(12);
  // Rank, student's place, subject's place. The first record leads to rank 4 of subject 0201; the
  // second names subject place 8, which has no entry, and is dropped. With the link left from
  // before, that makes two.
  ancien.Entier(0, 4).Entier(4, 2).Entier(8, 3);
  sansMatiere.Entier(0, 5).Entier(4, 2).Entier(8, 8);
  LireAncienFormat(Fichier("Ancien.ZEM"), V(9, 0, 0, 0), {ancien, sansMatiere},
                   [](TFluxFichier& flux, std::uint32_t n, bool garder) {
                     ME::LireRelationsMatiereEleveGEPAncienFormat(flux, n, garder);
                   });
  EXPECT_EQ(ME::NombreDeRelationsMatiereEleveGEP(), 2u);
  EXPECT_TRUE(ME::AllerALaRelationMatiereEleveGEP(eleve, 4, lettres));
}

// A student's groups: one link per pair, walked from either side, a
// group taking its links with it.
TEST_F(ServicesGEP, AStudentsGroupsAreLinksOfTheirOwn) {
  namespace GE = WinRelationGroupeEleveGEP;
  const std::uint32_t eleve = InsererArticleDe("ELEVEGEP", 40), autre = InsererArticleDe("ELEVEGEP", 41);
  const std::uint32_t g1 = Groupe("G1"), g2 = Groupe("G2");
  ASSERT_TRUE(GE::CreerRelationGroupeEleveGEP(eleve, g2));
  ASSERT_TRUE(GE::CreerRelationGroupeEleveGEP(eleve, g1));
  ASSERT_TRUE(GE::CreerRelationGroupeEleveGEP(autre, g1));
  EXPECT_FALSE(GE::CreerRelationGroupeEleveGEP(eleve, g1));
  EXPECT_FALSE(GE::CreerRelationGroupeEleveGEP(99, g1));
  EXPECT_FALSE(GE::CreerRelationGroupeEleveGEP(eleve, 99));
  std::vector<std::uint32_t> groupes, eleves;
  GE::ParcourirGroupesGEPDEleveGEP(eleve, [&groupes] {
    groupes.push_back(WinGroupeGEP::Unite().NumeroCourant());
    return false;
  });
  // G2 was linked before G1, yet the walk gives them in the order of their numbers.
  EXPECT_EQ(groupes, (std::vector<std::uint32_t>{g1, g2}));
  GE::ParcourirElevesGEPDeGroupeGEP(g1, [&eleves] {
    // From the group's side the student is read in the link's own working record, which the walk
    // leaves on the link being visited.
    eleves.push_back(GE::Unite().Tampon()->EleveGEP);
    return false;
  });
  EXPECT_EQ(eleves, (std::vector<std::uint32_t>{eleve, autre}));
  const TDisposition& d = GE::Unite().DispositionDe(V(12, 0, 9, 2));
  OctetsArticle f(GE::TailleFichier);
  f.Entier(0, 6).Entier(4, IdentDans("ELEVEGEP", autre)).Entier(8, IdentDans("GROUPEGEP", g2));
  TRelationGroupeEleveGEP r{};
  ASSERT_TRUE(GE::Unite().Lire(d, f.data(), &r, 0, 0));
  EXPECT_EQ(r.EleveGEP, autre);
  EXPECT_EQ(r.GroupeGEP, g2);
  std::vector<std::uint8_t> ecrit(GE::TailleFichier, 0);
  ASSERT_TRUE(GE::Unite().Ecrire(&r, ecrit.data(), 0, 1));
  EXPECT_EQ(ecrit, f.Octets());
  // Only the group's Ident changes from the record accepted above, so the refusal comes from the
  // group that cannot be found.
  f.Entier(8, 999);
  EXPECT_FALSE(GE::Unite().Lire(d, f.data(), &r, 0, 0));
  ASSERT_TRUE(WinGroupeGEP::AllerAuGroupeGEP(g1));
  ASSERT_TRUE(WinGroupeGEP::SupprimerGroupeGEPCourant(false));
  // Of the three links two were to G1; the student's link to G2 remains.
  EXPECT_EQ(GE::NombreDeRelationsGroupeEleveGEP(), 1u);
}

// ---- Guardians

class ResponsablesGEP : public ServicesGEP {
 protected:
  static std::uint32_t Responsable(const char* nom, std::uint32_t civilite) {
    TResponsableGEP* r = WinResponsableGEP::Unite().Tampon();
    WinResponsableGEP::InitialiserResponsableGEP(*r);
    r->Nom = nom;
    r->Prenoms = "Anne";
    r->Adresse1 = "1 rue Haute";
    // With 0 the civility given by the initialisation is left as it is, so the guardian does not
    // end up without one, a state that reading and the setter both refuse.
    if (civilite) r->Civilite = civilite;
    return WinResponsableGEP::InsererResponsableGEPCourant() ? WinResponsableGEP::Unite().NumeroCourant()
                                                             : 0;
  }
};

TEST_F(ResponsablesGEP, AGuardianOfEveryLayoutIsRead) {
  namespace RG = WinResponsableGEP;
  const std::uint32_t civilite = WinCivilite::NumeroCiviliteParDefaut();
  struct Cas {
    TypeVersion version;
    std::uint32_t taille, civilite;
    bool autre, sms;
  };
  // The civility moves with the layout: at 256 in the shortest and at 276 once the other telephone
  // is inserted before it, at 253. The SMS flag comes last, at 280, and exists in the 284-byte
  // layout alone.
  const Cas cas[] = {{V(12, 0, 9, 2), 284, 276, true, true},
                     {V(12, 0, 1, 0), 280, 276, true, false},
                     {V(11, 0, 5, 0), 260, 256, false, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.taille);
    const TDisposition& d = RG::Unite().DispositionDe(c.version);
    ASSERT_EQ(d.Taille, c.taille);
    OctetsArticle f(c.taille);
    f.Entier(0, 3).Texte(4, "DUPONT").Texte(25, "Anne").Texte(51, "1 rue Haute").Texte(103, "69001");
    f.Texte(109, "LYON").Texte(160, "a@b.fr").Texte(211, "0400").Texte(232, "0600");
    if (c.autre) f.Texte(253, "0900");
    if (c.sms) f.Octet(280, 1);
    f.Entier(c.civilite, IdentDans("CIVILITE", civilite));
    TResponsableGEP r{};
    ASSERT_TRUE(RG::Unite().Lire(d, f.data(), &r, 0, 0));
    EXPECT_EQ(r.Ville.str(), "LYON");
    EXPECT_EQ(r.TelephonePortable.str(), "0600");
    EXPECT_EQ(r.AutreTelephone.str(), c.autre ? "0900" : "");
    EXPECT_EQ(r.AvecSMS, c.sms);
    EXPECT_EQ(r.Civilite, civilite);
    std::vector<std::uint8_t> ecrit(RG::TailleFichier, 0);
    ASSERT_TRUE(RG::Unite().Ecrire(&r, ecrit.data(), 0, 1));
    // Bytes are compared for the current layout only: the shorter records are written out longer,
    // with fields they did not have, and cannot equal their input.
    if (c.taille == 284) {
      EXPECT_EQ(ecrit, f.Octets());
    }
    // A civility that is none leaves the guardian out.
    f.Entier(c.civilite, 0);
    EXPECT_FALSE(RG::Unite().Lire(d, f.data(), &r, 0, 0));
  }
}

// Two guardians of the same names and address are told apart by their
// civility; a set of guardians is one per number; a guardian gone leaves
// the sets that name it, first or second, without it.
TEST_F(ResponsablesGEP, AGuardianGoneLeavesItsSetsWithoutIt) {
  namespace RG = WinResponsableGEP;
  namespace RE = WinResponsablesEleveGEP;
  ASSERT_TRUE(WinCivilite::CreerCivilite("Dr"));
  const std::uint32_t docteur = WinCivilite::Unite().NumeroCourant();
  // Same name, first name and address: the default civility for the first and Dr for the second is
  // enough to tell them apart. The third call repeats the second in full and is refused.
  const std::uint32_t a = Responsable("DUPONT", 0), b = Responsable("DUPONT", docteur);
  ASSERT_NE(a * b, 0u);
  EXPECT_EQ(Responsable("DUPONT", docteur), 0u);
  ASSERT_TRUE(RG::AllerAuResponsableGEPDeNom("DUPONT", "Anne", "1 rue Haute", docteur));
  EXPECT_EQ(RG::Unite().NumeroCourant(), b);
  EXPECT_FALSE(RG::ModifierCiviliteResponsableGEPCourant(0));
  // Acts on the guardian found by the search above, the Dr one, which remained current after the
  // setter refused civility 0.
  EXPECT_TRUE(RG::ModifierAvecSMSResponsableGEPCourant(true));
  EXPECT_EQ(RG::TexteAvecSMSResponsableGEPCourant(), "OUI");
  ASSERT_TRUE(RE::CreerResponsablesEleveGEP(1200));
  const std::uint32_t premier = RE::Unite().NumeroCourant();
  EXPECT_FALSE(RE::CreerResponsablesEleveGEP(1200));
  // The setters act on the current set, the one made last, so each set is filled before the next
  // is created. Guardian 77 does not exist and is refused.
  ASSERT_TRUE(RE::ModifierResponsableGEP1ResponsablesEleveGEPCourant(a));
  ASSERT_TRUE(RE::ModifierResponsableGEP2ResponsablesEleveGEPCourant(b));
  EXPECT_FALSE(RE::ModifierResponsableGEP2ResponsablesEleveGEPCourant(77));
  EXPECT_EQ(RE::DecrireResponsablesEleveGEPCourant({3}, "", 0, false, false),
            "ResponsablesEleveGEP : NumeroEREGEP = '1200';");
  ASSERT_TRUE(RE::CreerResponsablesEleveGEP(1300));
  const std::uint32_t second = RE::Unite().NumeroCourant();
  ASSERT_TRUE(RE::ModifierResponsableGEP1ResponsablesEleveGEPCourant(b));
  // This guardian is second in the first set and first in the second one, so both positions are
  // tested by a single deletion. The reference becomes 0, the other guardian of the first set is
  // untouched, and neither set is deleted, even the one left empty.
  ASSERT_TRUE(RG::SupprimerResponsableGEP(b, false));
  EXPECT_EQ(RE::ResponsableGEP2ResponsablesEleveGEP(premier), 0u);
  EXPECT_EQ(RE::ResponsableGEP1ResponsablesEleveGEP(premier), a);
  EXPECT_EQ(RE::ResponsableGEP1ResponsablesEleveGEP(second), 0u);
  EXPECT_EQ(RE::NombreDeResponsablesElevesGEP(), 2u);
  // A civility gone is mended to the default one.
  ASSERT_TRUE(AbimerReference("RESPONSABLEGEP", a, OctetsFichier::Decalage(&TResponsableGEP::Civilite)));
  reponses_.ReponseParDefaut(1);
  ASSERT_TRUE(RG::AllerAuResponsableGEP(a));
  EXPECT_FALSE(RG::VerifierResponsableGEPCourant(true, true));
  EXPECT_EQ(RG::CiviliteResponsableGEP(a), WinCivilite::NumeroCiviliteParDefaut());
  ASSERT_FALSE(Textes().empty());
  EXPECT_EQ(Textes().back().substr(0, 48), "NumeroCivilite incorrect pour le responsableGEP ");
  RE::SupprimerTousLesResponsablesElevesGEP();
  RG::SupprimerTousLesResponsablesGEP();
  // The counts are unsigned, so their sum is 0 only if both tables are empty.
  EXPECT_EQ(RG::NombreDeResponsablesGEP() + RE::NombreDeResponsablesElevesGEP(), 0u);
}

// A merged guardian takes the target's copy of its civility.
TEST_F(ResponsablesGEP, AMergedGuardianTakesTheTargetsCivility) {
  namespace RG = WinResponsableGEP;
  // Base 1 is the source here, and the civility and the guardian go into it until base 0 is made
  // current again.
  bases_.Nouvelle(1);
  ASSERT_TRUE(WinCivilite::CreerCivilite("Dr"));
  const std::uint32_t source = WinCivilite::Unite().NumeroCourant();
  ASSERT_NE(Responsable("DURAND", source), 0u);
  NetBase::BaseCourante = 0;
  // Created first so that Dr takes another number in the target than in the source. With equal
  // numbers, a merge that copied the reference without translating it would pass unseen; the
  // assertion below guards that condition.
  ASSERT_TRUE(WinCivilite::CreerCivilite("Pr"));
  ASSERT_TRUE(WinCivilite::CreerCivilite("Dr"));
  const std::uint32_t cible = WinCivilite::Unite().NumeroCourant();
  ASSERT_NE(cible, source);
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  // The search includes the civility, so it succeeds only if the merged guardian points to the
  // target's Dr.
  ASSERT_TRUE(RG::AllerAuResponsableGEPDeNom("DURAND", "Anne", "1 rue Haute", cible));
  bases_.Liberer(1);
}

// ---- The whole base

// A base holding records in each of these tables is written, read and
// written again to the same bytes.
TEST_F(ServicesGEP, ABaseWithTheseTablesIsWrittenReadAndWrittenTheSame) {
  const std::uint32_t prof = ProfesseurGEP("P1");
  ASSERT_TRUE(WinDisciplineGEP::CreerDisciplineGEP("L0201"));
  const std::uint32_t gr1 = Division("2NDE1 GR1", true), g1 = Groupe("G1");
  ASSERT_TRUE(GD::CreerRelationGroupeDivisionGEP(false, seconde_, gr1));
  ASSERT_TRUE(GD::CreerRelationGroupeDivisionGEP(true, g1, gr1));
  ASSERT_TRUE(MG::AllerALaModaliteGEP(cg_));
  // The value that differs from a new modality's default, so that a flag lost in the file would be
  // seen through the co-teaching hook after loading.
  ASSERT_TRUE(MG::ModifierCoEnsModaliteGEPCourante(true));
  const std::uint32_t s1 = Service("S1", true, g1, 3, prof);
  // Relies on the service just inserted being current; it must come before the next insertion,
  // which would take its place.
  ASSERT_TRUE(SG::ModifierDisciplineGEPServiceGEPCourant(WinDisciplineGEP::Unite().NumeroCourant()));
  ASSERT_NE(Service("S2", false, seconde_), 0u);
  const std::uint32_t cours = Cours({Professeur("Dupont")});
  ASSERT_TRUE(CS::CreerRelationCoursServiceGEP(cours, s1));
  // The modality of the base that the GEP one opens to co-teaching.
  ASSERT_TRUE(WinModalite::AllerALaModaliteParDefaut());
  // Links a modality of the base to the GEP one. The hook takes the base's modality and answers
  // with the flag of the GEP one, so it is asked before saving and again after loading to check
  // the link as well as the flag.
  ASSERT_TRUE(WinModalite::ModifierModaliteGEPModaliteCourante(cg_));
  const std::uint32_t modalite = WinModalite::Unite().NumeroCourant();
  EXPECT_TRUE(WinCours::Services.CoEnseignementModaliteGEP(modalite));
  ASSERT_TRUE(WinSalleGEP::CreerSalleGEP("B204"));
  ASSERT_TRUE(WinSalleGEP::ModifierTraiteSalleGEPCourante(true));
  TResponsableGEP* r = WinResponsableGEP::Unite().Tampon();
  WinResponsableGEP::InitialiserResponsableGEP(*r);
  r->Nom = "DUPONT";
  r->AvecSMS = true;
  ASSERT_TRUE(WinResponsableGEP::InsererResponsableGEPCourant());
  ASSERT_TRUE(WinResponsablesEleveGEP::CreerResponsablesEleveGEP(1200));
  // The second position is filled and the first left empty, which shows that a set with a gap
  // comes back with its guardian in the right place.
  ASSERT_TRUE(WinResponsablesEleveGEP::ModifierResponsableGEP2ResponsablesEleveGEPCourant(
      WinResponsableGEP::Unite().NumeroCourant()));
  const std::uint32_t jeu = WinResponsablesEleveGEP::Unite().NumeroCourant();
  // A student naming a record of each table it refers to, and a base's
  // student coming from it.
  ASSERT_TRUE(WinVille::CreerVille("LYON"));
  const std::uint32_t ville = WinVille::Unite().NumeroCourant();
  // The student comes after the set of guardians, the division and the town, since it holds their
  // numbers. Its fields are filled in the table's working record and stored together by the
  // insertion.
  TEleveGEP* eg = WinEleveGEP::Unite().Tampon();
  WinEleveGEP::InitialiserEleveGEP(*eg);
  eg->Nom = "MARTIN";
  eg->Prenom = "Léa";
  eg->Prenom3 = "Zoé";
  eg->Date = 40000.0;
  eg->NumeroDansEtablissement = "00042";
  eg->ResponsablesEleveGEP = jeu;
  eg->DivisionGEP = seconde_;
  eg->Ville = ville;
  eg->AvecSMS = true;
  eg->EMail = "lea@ecole.fr";
  ASSERT_TRUE(WinEleveGEP::InsererEleveGEPCourant());
  const std::uint32_t eleve = WinEleveGEP::Unite().NumeroCourant();
  ASSERT_TRUE(WinEleve::ModifierEleveGEPEleve(EleveDeTest("MARTIN", "Léa", 40000.0), eleve));
  ASSERT_TRUE(WinRelationMatiereEleveGEP::CreerRelationMatiereEleveGEP(2, eleve, maths_));
  ASSERT_TRUE(WinRelationGroupeEleveGEP::CreerRelationGroupeEleveGEP(eleve, g1));
  ASSERT_TRUE(bases_.Enregistrer(Fichier("GEP.ZEM")));
  // The base is replaced by what the file holds, yet the numbers kept in the variables above are
  // used again below. The test therefore also requires that the records get the same numbers back.
  ASSERT_TRUE(bases_.Charger(Fichier("GEP.ZEM")));
  // The reading keeps a record of what it had to leave out. It must be empty: a link dropped for a
  // bad reference would otherwise show only as a count that is too low.
  EXPECT_TRUE(NetBase::Courante()->PertesLecture().empty());
  EXPECT_EQ(SG::NombreDeServicesGEP(), 2u);
  ASSERT_TRUE(WinSalleGEP::AllerALaSalleGEPDeNom("B204"));
  EXPECT_TRUE(WinSalleGEP::TraiteSalleGEPCourante());
  EXPECT_EQ(WinRelationMatiereEleveGEP::NombreDeRelationsMatiereEleveGEP(), 1u);
  EXPECT_EQ(WinRelationGroupeEleveGEP::NombreDeRelationsGroupeEleveGEP(), 1u);
  // Makes the set of 1200 current for two uses: the guardian's flag just below, and the comparison
  // with the student's set further down, so nothing between them may move to another set.
  ASSERT_TRUE(WinResponsablesEleveGEP::AllerAuResponsablesEleveGEPDeNumeroEREGEP(1200));
  EXPECT_TRUE(WinResponsableGEP::AvecSMSResponsableGEP(
      WinResponsablesEleveGEP::ResponsableGEP2ResponsablesEleveGEPCourant()));
  EXPECT_EQ(GD::NombreDeRelationsGroupeDivisionGEP(), 2u);
  // Crosses four tables at once: the course, its link, the service and the group must have kept
  // their references for the name to come out.
  EXPECT_EQ(CS::NomGroupeGEPDeCours(cours), "G1");
  EXPECT_TRUE(WinCours::Services.CoEnseignementModaliteGEP(modalite));
  ASSERT_TRUE(SG::AllerAuServiceGEPDeMatricule(principal_, "S1"));
  EXPECT_EQ(SG::ProfesseurGEPServiceGEPCourant(), prof);
  EXPECT_EQ(SG::ModaliteDElectionServiceGEPCourant(), 3);
  ASSERT_TRUE(WinEleveGEP::AllerAuEleveGEPDeNumeroEtNom("00042", "MARTIN", "Léa", 40000.0));
  EXPECT_EQ(WinEleveGEP::DivisionGEPEleveGEPCourant(), seconde_);
  EXPECT_EQ(WinEleveGEP::VilleEleveGEPCourant(), "LYON");
  EXPECT_EQ(WinEleveGEP::Prenom3EleveGEPCourant(), "Zoé");
  EXPECT_EQ(WinEleveGEP::ResponsablesEleveGEPEleveGEPCourant(),
            WinResponsablesEleveGEP::Unite().NumeroCourant());
  // The base's student is found from the GEP student, so the link made before saving survived in
  // the file.
  ASSERT_TRUE(WinEleve::AllerAuEleveDEleveGEP(WinEleveGEP::Unite().NumeroCourant()));
  ASSERT_TRUE(bases_.Enregistrer(Fichier("GEP2.ZEM")));
  // Comparing the two files covers fields that no expectation names: a value altered by the
  // reading would be written differently. Testing the equality as a boolean keeps a failure from
  // printing the whole contents.
  EXPECT_TRUE(LireOctets(Fichier("GEP.ZEM")) == LireOctets(Fichier("GEP2.ZEM")));
}

}  // namespace
}  // namespace zem::tests::servicesgep
