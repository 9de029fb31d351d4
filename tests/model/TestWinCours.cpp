// The courses, their links to resources and their parent-child links: the
// file layouts of every version from bytes at their offsets, the records
// refused at loading and reported, the two counters of the courses' header,
// the walkers and queries on a small school, the parent-child links, the
// placement state of a course.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BaseDeTest.h"
#include "CalendrierDeTest.h"
#include "OutilsTables.h"
#include "SallesDeTest.h"
#include "framework/Version.h"
#include "model/WinTranslation.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationCours.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "store/OctetsFichier.h"
#include "store/Xi.h"

namespace zem::tests::cours {
namespace {

namespace C = WinCours;
namespace L = WinRelationCoursRessource;
namespace RC = WinRelationCours;
using L::Classe, L::Groupe, L::PartieDeClasse, L::Professeur, L::Salle;

// Takes courses, their resource links and their parent-child links through reading, saving, walks
// and queries. The layout tests build raw bytes, pass them to a table's Lire, compare the fields
// and write them back with Ecrire. The others work on stored records through one shared cursor per
// table: a move fills the buffer returned by Tampon, the test changes it and Xi::Modifier stores
// it. The fixture Cours supplies the reference records a course needs, and PetitCollege builds a
// school of five courses on top of it. This constant, weeks 1 to 52, serves as the filter that
// leaves no week out.
const TypeDomaineHebdomadaire Annee = Semaines(1, 52);

// Gives a copy, so a test can look at a stored course without holding on to the table's buffer.
TCours Article(std::uint32_t n) { return CopieArticle(C::Unite(), n); }

class Cours : public BaseCalendrier {
 protected:
  void SetUp() override {
    // The base class prepares the base first; the reference articles below are inserted into it.
    BaseCalendrier::SetUp();
    discipline_ = ArticleDe("DISCIPLINE", 5);
    ponderation_ = ArticleDe("PONDERATION", 6);
    modalite_ = ArticleDe("MODALITE", 7);
    ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Mathématiques"));
    maths_ = WinMatiere::Unite().NumeroCourant();
  }

  // A teaching course of the weeks given, of its own reference values.
  std::uint32_t NouveauCours(const TypeDomaineHebdomadaire& semaines = Annee,
                             std::uint8_t periode = WinFrequence::SemaineAB) {
    // Creation leaves the new course current, so the fields below are set in the buffer and stored
    // by one Modifier. Without that call the changes would stay in the buffer.
    EXPECT_TRUE(C::CreerCours(C::Enseignement, maths_, ponderation_));
    TCours& c = *C::Unite().Tampon();
    c.Discipline = discipline_;
    c.Modalite = modalite_;
    c.DomainePotentiel = semaines;
    c.Periode = periode;
    // Place and state go together: an unplaced course has both the special place and the state
    // NonPlace.
    c.Place = C::PlaceNonPlace();
    c.Etat = C::NonPlace;
    // A course without a parent names itself as its parent; the parent-child tests rely on this.
    c.CoursPere = C::Unite().NumeroCourant();
    EXPECT_TRUE(Xi::Modifier(C::Unite().Handle()));
    return C::Unite().NumeroCourant();
  }

  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }

  std::uint32_t discipline_ = 0, ponderation_ = 0, modalite_ = 0, maths_ = 0;
};

// ---------------------------------------------------------------------------
// File layouts

// A course record at the offsets of the current layout, the bytes the
// older layouts lack left out.
OctetsArticle OctetsCours(std::uint32_t taille, std::uint32_t discipline, std::uint32_t ponderation,
                          std::uint32_t modalite, std::uint32_t matiere, std::uint32_t alternance) {
  // The record carries ident 41 and group identifier 9000, and most flags are set, so that a field
  // read from a wrong offset shows up. Label, site, calendar and chair, at 28, 68, 84 and 92, are
  // not filled in.
  OctetsArticle o(taille);
  o.Entier(0, 41)
      .Octet(4, 0)
      .Octet(5, 3)
      .Domaine(6, Semaines(2, 5))
      .Domaine(13, Semaines(1, 40))
      .Entier(20, 17)
      .Entier(24, 2)
      .Octet(32, 1)
      .Octet(33, 1)
      .Octet(34, 3)
      .Octet(35, 1)
      .Octet(36, 7)
      .Octet(37, 5)
      .Octet(38, 1)
      .Octet(39, 1)
      .Entier(40, 9000)
      .Octet(44, 4)
      .Octet(45, 1)
      .Octet(46, 0x81)
      .Octet(47, 0x02)
      .Reel(48, 46000.5)
      .Octet(56, 1)
      .Entier(60, matiere)
      .Entier(64, discipline)
      .Entier(72, ponderation)
      .Entier(76, alternance)
      .Entier(80, modalite)
      .Octet(88, 1);
  // Bytes 96 to 98 exist just in the longer records; writing them into a record of 96 bytes would
  // go past its end.
  if (taille > 96) o.Octet(96, 2).Octet(97, 1).Octet(98, 1);
  return o;
}

TEST_F(Cours, EveryLayoutOfTheCoursesIsReadFromItsOffsets) {
  const std::uint32_t alternance = WinAlternance::NumeroAlternanceParDefaut();
  const std::uint32_t identMatiere = WinMatiere::IdentMatiere(maths_);
  const std::uint32_t identAlternance = WinAlternance::IdentAlternance(alternance);
  struct Cas {
    const char* Nom;
    TypeVersion Version;
    std::uint32_t Taille;
    std::uint8_t Export;
    bool CoEnseignement, Personnalise;
  };
  const Cas cas[] = {
      {"before 11", Version::Creer("ZEM", 10, 5, 0, 0), 96, 0, false, false},
      {"before 12", Version::Creer("ZEM", 11, 2, 0, 0), 104, 2, false, false},
      {"before 12.0.6.0", Version::Creer("ZEM", 12, 0, 5, 9), 104, 2, true, false},
      {"current", Version::Creer("ZEM", 12, 0, 6, 0), 104, 2, true, true},
  };
  // The base version is global, so it is kept here and put back after the loop.
  const TypeVersion avant = Version::VersionBase;
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    Version::VersionBase = k.Version;
    const TDisposition& d = C::Unite().DispositionDe(k.Version);
    // The size of the layout is checked first, as the later comparisons depend on it.
    ASSERT_EQ(d.Taille, k.Taille);
    // Every field of the newest layout in the bytes: the older ones ignore
    // what they lack.
    const OctetsArticle o = OctetsCours(
        104, IdentDans("DISCIPLINE", discipline_), IdentDans("PONDERATION", ponderation_),
        IdentDans("MODALITE", modalite_), identMatiere, identAlternance);
    TCours c{};
    // The layout before 11 has no such byte and the case expects 0, so the reader must reset the
    // field instead of leaving the 9.
    c.StatutExportTamrel = 9;  // what a record read before would leave
    ASSERT_TRUE(C::Unite().Lire(d, o.data(), &c, 1234, 0));
    EXPECT_EQ(c.Position, 1234);
    EXPECT_EQ(c.Ident, 41u);
    EXPECT_EQ(c.ChoixSemaine, 3);
    EXPECT_EQ(c.DomaineCours, Semaines(2, 5));
    EXPECT_EQ(c.DomainePotentiel, Semaines(1, 40));
    EXPECT_EQ(c.Place, 17);
    EXPECT_EQ(c.Duree, 2);
    EXPECT_TRUE(c.EnGroupe && c.EstAlterne && c.NonAssujetiDP && c.AvecInterClasse &&
                c.Fractionnable && c.CoursFilsVolatiles);
    EXPECT_EQ(c.Etat, C::Pose);
    EXPECT_EQ(c.Periode, WinFrequence::SemaineB);
    EXPECT_EQ(c.RaisonEchec, 7);
    EXPECT_EQ(c.ModeRepartition, 5);
    EXPECT_EQ(c.Parente, C::CoursPereDeFils);
    EXPECT_EQ(c.IdentifiantCours, 9000u);
    EXPECT_EQ(c.ModaliteDElection, 4);
    // Two bytes with the low one first: 0x81 at offset 46 and 0x02 at 47 make 0x0281.
    EXPECT_EQ(c.InfosCours, 0x0281);
    EXPECT_EQ(c.DerniereModif, 46000.5);
    EXPECT_EQ(c.Matiere, maths_);
    EXPECT_EQ(c.Discipline, discipline_);
    EXPECT_EQ(c.Ponderation, ponderation_);
    EXPECT_EQ(c.Alternance, alternance);
    EXPECT_EQ(c.Modalite, modalite_);
    // Ident 0 means no site and no calendar, and the course is still accepted.
    EXPECT_EQ(c.Site, 0u);
    EXPECT_EQ(c.Calendrier, 0u);
    EXPECT_EQ(c.StatutExportTamrel, k.Export);
    EXPECT_EQ(c.CoEnseignement, k.CoEnseignement);
    EXPECT_EQ(c.PersonnaliseForce, k.Personnalise);
    // Written back in the current layout, byte for byte for the newest.
    std::vector<std::uint8_t> ecrit(104, 0);
    // Writing uses the current layout of 104 bytes whatever version the record was read with.
    ASSERT_TRUE(C::Unite().Ecrire(&c, ecrit.data(), 88, 1));
    if (k.Taille == 104 && k.Personnalise) {
      EXPECT_EQ(ecrit, o.Octets());
    } else {
      // After an older layout just the first 96 bytes can match. The record before 12, for
      // instance, was read with co-teaching false, so its byte 97 is not the 1 found in the
      // source.
      EXPECT_EQ(std::vector<std::uint8_t>(ecrit.begin(), ecrit.begin() + 96),
                std::vector<std::uint8_t>(o.Octets().begin(), o.Octets().begin() + 96));
    }
  }
  Version::VersionBase = avant;
  // The group identifier counter follows the records read.
  EXPECT_EQ(C::DernierIdentifiantCours(), 9000u);
}

TEST_F(Cours, AReferenceThatDoesNotResolveRefusesTheCourse) {
  const std::uint32_t m = WinMatiere::IdentMatiere(maths_);
  const std::uint32_t a =
      WinAlternance::IdentAlternance(WinAlternance::NumeroAlternanceParDefaut());
  struct Cas {
    const char* Nom;
    std::size_t Position;
    std::uint32_t Ident;
    std::uint8_t Statut;
    bool Lu;
  };
  // Each case overwrites one ident in an otherwise good record, so a refusal has a single cause.
  // The subject is the one reference whose effect depends on the status: a class council is read
  // without it, a teaching course is refused.
  const Cas cas[] = {
      {"unknown discipline", 64, 99, 0, false},     {"unknown weighting", 72, 99, 0, false},
      {"unknown alternation", 76, 99, 0, false},    {"unknown modality", 80, 99, 0, false},
      {"unknown label", 28, 99, 0, false},          {"unknown site", 68, 99, 0, false},
      {"unknown calendar", 84, 99, 0, false},       {"unknown chair", 92, 99, 0, false},
      {"unknown subject", 60, 99, 0, false},        {"council, unknown subject", 60, 99, 1, true},
      {"no label, site, calendar", 28, 0, 0, true},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    OctetsArticle o =
        OctetsCours(104, IdentDans("DISCIPLINE", discipline_),
                    IdentDans("PONDERATION", ponderation_), IdentDans("MODALITE", modalite_), m, a);
    // These writes come after OctetsCours and replace its values, at offset 4 for the status and
    // at the offset of the case for the ident.
    o.Octet(4, k.Statut).Entier(k.Position, k.Ident);
    TCours c{};
    EXPECT_EQ(C::Unite().Lire(C::Unite().DispositionDe(Version::VersionBase), o.data(), &c, 0, 0),
              k.Lu);
    if (k.Lu && k.Statut == C::ConseilDeClasse) {
      // The unknown subject is not kept as it stands; the council ends up with none.
      EXPECT_EQ(c.Matiere, 0u);
    }
  }
}

TEST_F(Cours, LinksAreReadFromTheirOffsetsAndRefusedOnAnUnknownGenreOrReference) {
  const std::uint32_t cours = NouveauCours();
  const std::uint32_t salle = NouvelleSalle("S30");
  const std::uint32_t identSalle = WinSalle::IdentSalle(salle);
  const std::uint32_t identCours = C::IdentCours(cours);
  const std::uint32_t identAlt =
      WinAlternance::IdentAlternance(WinAlternance::NumeroAlternanceParDefaut());
  const std::uint32_t identMatiere = WinMatiere::IdentMatiere(maths_);
  // Builds a link record with four parts left open, so that each refused record below differs from
  // the good one in a single value.
  const auto octets = [&](std::uint8_t genre, std::uint32_t ressource, std::uint32_t ponderation,
                          std::uint32_t matiere) {
    OctetsArticle o(56);
    o.Entier(0, 12)
        .Entier(4, identCours)
        .Entier(8, ressource)
        .Octet(12, genre)
        .Texte(13, "G1 anglais")
        .Domaine(30, Semaines(3, 9))
        .Entier(40, identAlt)
        .Entier(44, ponderation)
        .Entier(48, matiere)
        .Octet(52, 1);
    return o;
  };
  const TDisposition& d = L::Unite().DispositionDe(Version::VersionBase);
  // Weighting 0 means none and is accepted, unlike the unknown weighting 99 further down.
  const OctetsArticle bon = octets(Salle, identSalle, 0, identMatiere);
  TRelationCoursRessource l{};
  ASSERT_TRUE(L::Unite().Lire(d, bon.data(), &l, 0, 0));
  EXPECT_EQ(l.Cours, cours);
  EXPECT_EQ(l.Ressource, salle);
  EXPECT_EQ(l.GenreRessource, Salle);
  EXPECT_EQ(l.NomGroupe.str(), "G1 anglais");
  EXPECT_EQ(l.DomaineRelation, Semaines(3, 9));
  EXPECT_EQ(l.Ponderation, 0u);
  EXPECT_TRUE(l.RessourceObligatoire);
  std::vector<std::uint8_t> ecrit(56, 0);
  ASSERT_TRUE(L::Unite().Ecrire(&l, ecrit.data(), 0, 1));
  // The link comes back byte for byte, so the numbers found for course, room, alternation and
  // subject were turned back into their idents.
  EXPECT_EQ(ecrit, bon.Octets());
  struct Cas {
    const char* Nom;
    OctetsArticle Octets;
  };
  // The genre picks the table in which the resource is looked up; genre 7 has none, so the lookup
  // cannot even start. The ident after that of S30 belongs to no room, as S30 was the last one
  // created.
  const Cas refuses[] = {
      {"genre 7", octets(7, identSalle, 0, identMatiere)},
      {"no such room", octets(Salle, identSalle + 1, 0, identMatiere)},
      {"no such subject", octets(Salle, identSalle, 0, 99)},
      {"no such weighting", octets(Salle, identSalle, 99, identMatiere)},
  };
  for (const Cas& k : refuses) {
    SCOPED_TRACE(k.Nom);
    EXPECT_FALSE(L::Unite().Lire(d, k.Octets.data(), &l, 0, 0));
  }
  // A link of genre 7 in memory is written with no resource.
  l.GenreRessource = 7;
  ASSERT_TRUE(L::Unite().Ecrire(&l, ecrit.data(), 0, 1));
  // Offset 8 holds the resource's ident. With no table for the genre there is nothing to translate
  // the number with, so 0 is written.
  EXPECT_EQ(OctetsFichier::Lire32(ecrit.data() + 8), 0u);
}

// The links of old files name their course by its place in its section and
// their resource by its place in the old single resource table: each
// stands for the record made of it (the class of place 7 here).
TEST_F(Cours, LinksOfOldFilesStandForTheirCountAndTakeTheWholeYearWithoutWeeks) {
  const std::uint32_t cours = NouveauCours();
  const std::uint32_t classe = UniteTable::NumeroParDefautDe("CLASSE");
  ASSERT_NE(classe, 0u);
  WinTranslation::Creer();
  // Place 1 of the course section now stands for the new course, and place 7 for the class. The
  // old records below contain these places and not idents.
  WinTranslation::MemoriserCorrespondance(C::Unite().Handle(), 1, cours);
  WinTranslation::MemoriserCorrespondance(WinClasse::Unite().Handle(), 7, classe);
  struct Cas {
    const char* Nom;
    TypeVersion Version;
    OctetsArticle Octets;
    std::uint32_t Nombre;
    TypeDomaineHebdomadaire Semaines;
  };
  // The genre moves from offset 24 to 12 and then to 8 as the versions go on. The count at offset
  // 8 of the 8.x record turns one record into three links, while the 0 there in the 5.x record
  // still gives one. Weeks come just with 9.x, at offset 26. Place 2 was not registered, so the
  // last record gives no link.
  const Cas cas[] = {
      {"5.x", Version::Creer("ZEM", 5, 0, 0, 0),
       OctetsArticle(44).Entier(0, 7).Entier(4, 1).Entier(8, 0).Octet(24, Classe).Texte(25, "A"), 1,
       Annee},
      {"8.x, three links", Version::Creer("ZEM", 8, 0, 0, 0),
       OctetsArticle(44).Entier(0, 7).Entier(4, 1).Entier(8, 3).Octet(12, Classe).Texte(13, "B"), 3,
       Annee},
      {"9.x", Version::Creer("ZEM", 9, 0, 0, 0),
       OctetsArticle(48).Entier(0, 7).Entier(4, 1).Octet(8, Classe).Domaine(26, Semaines(2, 4)), 1,
       Semaines(2, 4)},
      {"no such course", Version::Creer("ZEM", 9, 0, 0, 0),
       OctetsArticle(48).Entier(0, 7).Entier(4, 2).Octet(8, Classe), 0, Annee},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    // The table is emptied before each case, so the count below is that of one record alone.
    NetBase::Courante()->TableParNom(L::NomTable)->RecreerStock();
    LireAncien(&L::LireRelationsAncienFormat, {k.Octets}, k.Version);
    EXPECT_EQ(L::NombreDeRelations(), k.Nombre);
    // When no link was read, the walk visits nothing and these expectations do not run.
    L::ParcourirRelations(0, [&] {
      EXPECT_EQ(L::Unite().Tampon()->Cours, cours);
      EXPECT_EQ(L::Unite().Tampon()->Ressource, classe);
      EXPECT_EQ(L::Unite().Tampon()->DomaineRelation, k.Semaines);
      // The old records used here bring no subject, so their links get the default one.
      EXPECT_EQ(L::Unite().Tampon()->Matiere, WinMatiere::NumeroMatiereParDefaut());
      return false;
    });
  }
}

// The records refused at loading are reported with the table's losses.
TEST_F(Cours, RefusedRecordsAreReportedWithTheLossesOfTheRead) {
  const std::uint32_t a = NouveauCours();
  const std::uint32_t b = NouveauCours();
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Dupont", "Jean"));
  const std::uint32_t prof = WinProfesseur::Unite().NumeroCourant();
  ASSERT_TRUE(L::CreerRelation(a, prof, Professeur, Annee));
  ASSERT_TRUE(L::CreerRelation(b, prof, Professeur, Annee));
  ASSERT_TRUE(L::CreerRelation(a, prof, Professeur, Semaines(1, 2)));
  // The second course becomes the child of the first, which puts a third table among those that
  // lose a record when the child is refused.
  ASSERT_TRUE(RC::CreerRelationCours(a, b));
  // A link whose genre names no table.
  L::Unite().Tampon()->GenreRessource = 7;
  // The links were created one after another in a fresh table, so their count is also the number
  // of the last one.
  ASSERT_TRUE(L::AllerALaRelation(L::NombreDeRelations()));
  L::Unite().Tampon()->GenreRessource = 7;
  ASSERT_TRUE(Xi::Modifier(L::Unite().Handle()));
  // The second course's alternation vanishes from the base under it.
  ASSERT_TRUE(WinAlternance::CreerAlternance("Z", 1, WinAlternance::ToutesLesSemaines, {}));
  const std::uint32_t z = WinAlternance::Unite().NumeroCourant();
  ASSERT_TRUE(C::AllerAuCours(b));
  // The course is made to depend on an alternation of its own, so that removing it harms no other
  // record.
  C::Unite().Tampon()->Alternance = z;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  ASSERT_TRUE(WinAlternance::AllerALAlternance(z));
  // The record is removed directly from the table, so the course goes on naming it.
  ASSERT_TRUE(Xi::Supprimer(WinAlternance::Unite().Handle()));
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Pertes.ZEM")));
  // The file is loaded into a second base, which becomes the current one; the losses and counts
  // below are read from there.
  ASSERT_TRUE(bases_.Charger(Fichier("Pertes.ZEM"), 1));
  // For each table, the records read and then the records inserted.
  std::map<std::string, std::pair<std::uint32_t, std::uint32_t>> pertes;
  for (const TPerteLecture& p : NetBase::Courante()->PertesLecture())
    pertes[p.Table] = {p.Lus, p.Inseres};
  // The course, its link, the link of genre 7 and the parent-child link
  // that names it are refused, and said so.
  EXPECT_EQ(pertes,
            (std::map<std::string, std::pair<std::uint32_t, std::uint32_t>>{
                {"COURS", {2, 1}}, {"RELATIONCOURSRESSOURCE", {3, 1}}, {"RELATIONCOURS", {1, 0}}}));
  // Two courses were read and one kept. Of the three links only the first, from the kept course to
  // the teacher over the whole year, is still there.
  EXPECT_EQ(C::NombreDeCours(), 1u);
  // The saved course was a parent; with its only child link refused it is a simple course again.
  EXPECT_EQ(Article(1).Parente, C::CoursSimple);
}

// ---------------------------------------------------------------------------
// Counters

TEST_F(Cours, TheHeaderKeepsTheLastIdentAndTheLastGroupIdentifier) {
  const std::uint32_t a = NouveauCours();
  // Gives the current course the next group identifier, so it must follow the creation directly: 1
  // for this course and 2 for the next.
  C::NouvelIdentifiantCoursCourant();
  NouveauCours();
  C::NouvelIdentifiantCoursCourant();
  ASSERT_EQ(C::DernierIdentifiantCours(), 2u);
  // A deleted course keeps its counters: neither is given again.
  ASSERT_TRUE(C::SupprimerCours(C::Unite().NumeroCourant(), false));
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Compteurs.ZEM")));
  ASSERT_TRUE(bases_.Charger(Fichier("Compteurs.ZEM"), 1));
  std::uint32_t ident = 0, identifiant = 0;
  // The course left in the file has identifier 1, so the values 2 and 2 cannot be worked out from
  // the records; they come from the header.
  ASSERT_TRUE(C::DerniersIdentsCours(ident, identifiant));
  EXPECT_EQ(ident, 2u);
  EXPECT_EQ(identifiant, 2u);
  EXPECT_EQ(Article(a).IdentifiantCours, 1u);
  EXPECT_EQ(Article(a).CoursPere, a);
  const std::uint32_t b = NouveauCours();
  C::NouvelIdentifiantCoursCourant();
  // Numbering goes on after 2 for both counters, although the course that held 2 is gone.
  EXPECT_EQ(Article(b).Ident, 3u);
  EXPECT_EQ(Article(b).IdentifiantCours, 3u);
  EXPECT_TRUE(NetBase::Courante()->PertesLecture().empty());
}

// ---------------------------------------------------------------------------
// A small school: two teachers, a room group of two occurrences, two classes
// with a part each, a group across the two classes; four courses.

class PetitCollege : public Cours {
 protected:
  void SetUp() override {
    // Must run first: NouveauCours below uses the subject, discipline and other references created
    // there.
    Cours::SetUp();
    dupont_ = NouveauProfesseur("Dupont");
    martin_ = NouveauProfesseur("Martin");
    // Two occurrences, which is what lets the laboratory be linked twice to a course and have its
    // links merged.
    labo_ = NouvelleSalle("Labo", 2);
    salle_ = NouvelleSalle("S41");
    sixiemeA_ = NouvelleClasse("6A");
    sixiemeB_ = NouvelleClasse("6B");
    partieA_ = NouvellePartie(sixiemeA_);
    partieB_ = NouvellePartie(sixiemeB_);
    ASSERT_TRUE(WinGroupe::CreerGroupe("Latin"));
    latin_ = WinGroupe::Unite().NumeroCourant();
    // The relations between resources the walkers need.
    L::Services.NombreDOccurences = [this](std::uint8_t g, std::uint32_t n) -> std::int32_t {
      TUniteTable* u = L::UniteDuGenre(g);
      if (!u || !u->Existe(n)) return 0;
      return g == Salle && n == labo_ ? 2 : 1;
    };
    L::Services.ClassePartieDeClasse = [this](std::uint32_t p) {
      // A part that belongs to neither class gets 0, meaning no class.
      return p == partieA_ ? sixiemeA_ : p == partieB_ ? sixiemeB_ : 0;
    };
    L::Services.ParcourirRessourcesLiees =
        [this](std::uint8_t g, std::uint32_t n, bool elargi, bool,
               const std::function<bool(std::uint8_t, std::uint32_t)>& action) {
          // The resource itself comes first, then its relatives, and the search stops as soon as
          // the action answers true.
          if (action(g, n)) return true;
          // This step connects a class and its part both ways. A course linked to 6A thus concerns
          // the part of 6A, although no link names that part.
          if (g == Classe) return action(PartieDeClasse, n == sixiemeA_ ? partieA_ : partieB_);
          if (g == PartieDeClasse) return action(Classe, n == partieA_ ? sixiemeA_ : sixiemeB_);
          // A group reaches its classes just when the search is widened; otherwise it stands for
          // itself alone.
          if (g == Groupe && elargi) return action(Classe, sixiemeA_) || action(Classe, sixiemeB_);
          return false;
        };
    // French for 6A on every week, with Dupont; the lab twice (two half-groups).
    francais_ = NouveauCours();
    Lier(francais_, dupont_, Professeur, Annee);
    Lier(francais_, sixiemeA_, Classe, Annee);
    // Weeks 11 to 19 have no laboratory and the two links share no week. Later tests use both
    // facts.
    Lier(francais_, labo_, Salle, Semaines(1, 10));
    Lier(francais_, labo_, Salle, Semaines(20, 30));
    // Latin for the group across both classes, alternate weeks, two teachers.
    latinCours_ = NouveauCours(Annee, WinFrequence::SemaineQ);
    Lier(latinCours_, latin_, Groupe, Annee);
    // The two teachers follow each other without overlap: weeks 1 to 26 for one, 27 to 52 for the
    // other.
    Lier(latinCours_, dupont_, Professeur, Semaines(1, 26));
    Lier(latinCours_, martin_, Professeur, Semaines(27, 52));
    Lier(latinCours_, salle_, Salle, Annee);
    // Sport for the part of 6B, placed.
    sport_ = NouveauCours();
    Lier(sport_, partieB_, PartieDeClasse, Annee);
    Lier(sport_, martin_, Professeur, Annee);
    PlacerCours(sport_, 3);
    // A parent course with one child for 6B, whose child has Martin.
    pere_ = NouveauCours();
    Lier(pere_, sixiemeB_, Classe, Annee);
    fils_ = NouveauCours();
    Lier(fils_, martin_, Professeur, Semaines(1, 20));
    ASSERT_TRUE(RC::CreerRelationCours(pere_, fils_));
    FixerParente(pere_, C::CoursPereDeFils);
    FixerParente(fils_, C::CoursFils);
    // The child's place is relative to its parent's, so 2 means two places after the start of the
    // parent.
    PlacerCours(fils_, 2);
  }

  static std::uint32_t NouveauProfesseur(const char* nom) {
    EXPECT_TRUE(WinProfesseur::CreerProfesseur(nom, "A"));
    return WinProfesseur::Unite().NumeroCourant();
  }
  static std::uint32_t NouvelleClasse(const char* nom) {
    EXPECT_TRUE(WinClasse::CreerClasse(nom));
    return WinClasse::Unite().NumeroCourant();
  }
  // The part "G1" of a partition "Demi" of the class.
  static std::uint32_t NouvellePartie(std::uint32_t classe) {
    EXPECT_TRUE(WinPartition::CreerPartition("Demi", classe, false));
    // The part refers to its partition by number, so the partition must be created first and still
    // be current here.
    EXPECT_TRUE(WinPartieDeClasse::CreerPartieDeClasse(
        "G1", classe, WinPartition::Unite().NumeroCourant(), false));
    return WinPartieDeClasse::Unite().NumeroCourant();
  }
  void Lier(std::uint32_t cours, std::uint32_t ressource, std::uint8_t genre,
            const TypeDomaineHebdomadaire& semaines) {
    // A failed assertion leaves just this helper; the calling test goes on with the failure
    // recorded.
    ASSERT_TRUE(L::CreerRelation(cours, ressource, genre, semaines));
  }
  // Place and state are changed together and stored at once, so no course ends up placed with the
  // state NonPlace.
  void PlacerCours(std::uint32_t cours, std::int32_t place) {
    ASSERT_TRUE(C::AllerAuCours(cours));
    C::Unite().Tampon()->Place = place;
    C::Unite().Tampon()->Etat = C::Pose;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  }
  void FixerParente(std::uint32_t cours, std::uint8_t parente) {
    // Writes the Parente field alone; the number of the parent course is not touched here.
    ASSERT_TRUE(C::AllerAuCours(cours));
    C::Unite().Tampon()->Parente = parente;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  }

  // The courses a resource's walk visits, with the weeks of each visit.
  std::vector<std::pair<std::uint32_t, TypeDomaineHebdomadaire>> CoursVisites(
      std::uint8_t genre, std::uint32_t ressource, bool sansFusion,
      const TypeDomaineHebdomadaire& w) {
    std::vector<std::pair<std::uint32_t, TypeDomaineHebdomadaire>> vus;
    L::ParcourirCoursDeRessource(
        genre, ressource, C::Enseignement,
        [&](void*) {
          // During the walk both cursors are set: the course's gives its number, and the link's
          // gives the weeks of that link as stored, not cut down to the weeks asked for.
          vus.emplace_back(C::Unite().NumeroCourant(), L::DomaineRelationRelationCourante());
          return false;
        },
        nullptr, sansFusion, false, false, w);
    return vus;
  }

 public:
  // These members are public because the test table names them as PetitCollege members through
  // pointers, which a derived test class may not do with protected members.
  std::uint32_t dupont_ = 0, martin_ = 0, labo_ = 0, salle_ = 0, sixiemeA_ = 0, sixiemeB_ = 0,
                partieA_ = 0, partieB_ = 0, latin_ = 0;
  std::uint32_t francais_ = 0, latinCours_ = 0, sport_ = 0, pere_ = 0, fils_ = 0;
};

TEST_F(PetitCollege, TheCoursesOfAResource) {
  using V = std::vector<std::uint32_t>;
  struct Cas {
    const char* Question;
    std::uint8_t Genre;
    std::uint32_t PetitCollege::*Ressource;
    TypeDomaineHebdomadaire Semaines;
    bool SansFusion;
    V Reponse;
  };
  // A course counts when its link shares at least one week with the filter. In week 30 the Latin
  // course is Martin's, since Dupont's link ends at week 26. In week 5 Martin has sport and the
  // child course but not Latin yet. The laboratory kept apart over the year gives French twice,
  // once per link, but once over week 25, where a single link applies.
  const Cas cas[] = {
      {"Dupont's courses", Professeur, &PetitCollege::dupont_, Annee, false,
       V{francais_, latinCours_}},
      {"Dupont in week 30", Professeur, &PetitCollege::dupont_, Semaines(30, 30), false,
       V{francais_}},
      {"Martin in week 30", Professeur, &PetitCollege::martin_, Semaines(30, 30), false,
       V{latinCours_, sport_}},
      {"Martin in week 5", Professeur, &PetitCollege::martin_, Semaines(5, 5), false,
       V{sport_, fils_}},
      {"the lab merged over week 25", Salle, &PetitCollege::labo_, Semaines(25, 26), false,
       V{francais_}},
      {"the lab apart over week 25", Salle, &PetitCollege::labo_, Semaines(25, 26), true,
       V{francais_}},
      {"the lab apart over the year", Salle, &PetitCollege::labo_, Annee, true,
       V{francais_, francais_}},
      {"the part of 6B", PartieDeClasse, &PetitCollege::partieB_, Annee, false, V{sport_}},
      {"nothing in no week", Professeur, &PetitCollege::dupont_, {}, false, V{}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Question);
    V vus;
    // The pointer to member is applied to the running test, as the numbers are not known when the
    // table's type is written.
    for (const auto& [c, s] : CoursVisites(k.Genre, this->*k.Ressource, k.SansFusion, k.Semaines))
      vus.push_back(c);
    EXPECT_EQ(vus, k.Reponse);
  }
  // Merged, the lab's visit carries the union of its two links' weeks.
  const auto fusion = CoursVisites(Salle, labo_, false, Semaines(25, 26));
  ASSERT_EQ(fusion.size(), 1u);
  // The last merged link is current: its own weeks.
  EXPECT_EQ(fusion[0].second, Semaines(20, 30));
  // The walk's global flag must be down again once the walk is over.
  EXPECT_FALSE(L::RessourceMultiple);
}

TEST_F(PetitCollege, TheResourcesOfACourse) {
  struct Visite {
    std::uint8_t Genre;
    std::uint32_t Numero;
    TypeDomaineHebdomadaire Semaines;
    std::int32_t Liens;
    bool operator==(const Visite&) const = default;
  };
  const auto visites = [&](std::uint32_t cours, bool sansFusion, const TypeDomaineHebdomadaire& w) {
    std::vector<Visite> v;
    L::ParcourirRessourcesDuCours(
        cours,
        [&](L::TInfosRessourceParcourue& i) {
          // The visit is copied at once, since the information and the link count describe just
          // the current step of the walk.
          v.push_back({OctetDe(i.Genre), i.Numero, i.Semaines, L::NombreLiensRessource});
          return false;
        },
        nullptr, sansFusion, false, false, w);
    return v;
  };
  // Weeks are cut to the filter here: the laboratory's second link, 20 to 30, is seen as 25 to 26.
  // The first link shares no week with it, so the link count is 1.
  EXPECT_EQ(visites(francais_, false, Semaines(25, 26)),
            (std::vector<Visite>{{Professeur, dupont_, Semaines(25, 26), 1},
                                 {Classe, sixiemeA_, Semaines(25, 26), 1},
                                 {Salle, labo_, Semaines(25, 26), 1}}));
  // Over the year both laboratory links meet in one visit, whose weeks are their union and whose
  // link count is 2.
  EXPECT_EQ(visites(francais_, false, Annee).back(),
            (Visite{Salle, labo_, Semaines({{1, 10}, {20, 30}}), 2}));
  // Kept apart there are four visits: the teacher, the class and the laboratory twice.
  EXPECT_EQ(visites(francais_, true, Annee).size(), 4u);
  // A teacher of one occurrence linked twice is visited twice, merging or not.
  ASSERT_TRUE(L::CreerRelation(sport_, martin_, Professeur, Semaines(40, 41)));
  EXPECT_EQ(visites(sport_, false, Annee).size(), 3u);
  // Counts and the classes of a course (a part gives its class, once).
  EXPECT_EQ(L::NombreRessourcesDeGenreDuCours(latinCours_, Professeur, Annee), 2u);
  // In weeks 1 to 3 the Latin course has just Dupont, as Martin starts in week 27.
  EXPECT_EQ(L::NombreRessourcesDeGenreDuCours(latinCours_, Professeur, Semaines(1, 3)), 1u);
  // Two links but a maximum of one laboratory per week, because weeks 1 to 10 and 20 to 30 never
  // meet.
  EXPECT_EQ(L::NombreMaxRessourcesDeGenreParSemaine(francais_, Salle, Annee), 1u);
  ASSERT_TRUE(L::CreerRelation(francais_, partieA_, PartieDeClasse, Annee));
  std::vector<std::uint32_t> classes;
  L::ParcourirClassesDuCours(
      francais_,
      [&](void*) {
        classes.push_back(L::UniteDuGenre(Classe)->NumeroCourant());
        return false;
      },
      nullptr, Annee);
  // The class is reached by its own link and again through its part, yet it is listed once.
  EXPECT_EQ(classes, std::vector<std::uint32_t>{sixiemeA_});
}

TEST_F(PetitCollege, QuestionsOfPresenceWeeksAndCounts) {
  struct Cas {
    const char* Question;
    bool Reponse;
    bool Attendue;
  };
  // The answers are worked out in order while this array is built, before the loop starts. The
  // questions asked about a current record are wrapped in small functions that first move to that
  // record.
  const Cas cas[] = {
      {"Dupont in latin, weeks 1-26",
       L::RessourceDansCours(Professeur, dupont_, latinCours_, Semaines(20, 30), false, true),
       true},
      {"Dupont in latin, weeks 30-40",
       L::RessourceDansCours(Professeur, dupont_, latinCours_, Semaines(30, 40), false, true),
       false},
      {"the part of 6A in French directly",
       L::RessourceDansCours(PartieDeClasse, partieA_, francais_, Annee, false, true), false},
      {"the part of 6A through its class",
       L::RessourceConcerneeParCours(PartieDeClasse, partieA_, francais_, Annee, false, false,
                                     false, true),
       true},
      {"6B in sport through its part",
       L::RessourceConcerneeParCours(Classe, sixiemeB_, sport_, Annee, false, false, false, true),
       true},
      {"the latin group's classes, widened",
       L::RessourceConcerneeParCours(Groupe, latin_, francais_, Annee, true, false, false, true),
       true},
      {"the latin group, not widened",
       L::RessourceConcerneeParCours(Groupe, latin_, francais_, Annee, false, false, false, true),
       false},
      {"Martin in the parent, through children",
       L::RessourceDansCours(Professeur, martin_, pere_, Annee, true, true), true},
      {"Martin in the parent, without",
       L::RessourceDansCours(Professeur, martin_, pere_, Annee, false, true), false},
      {"Dupont on all of French's weeks",
       L::RessourceSurToutesSemainesDuCours(Professeur, dupont_, francais_, Annee, true), true},
      {"the lab on all of French's weeks",
       L::RessourceSurToutesSemainesDuCours(Salle, labo_, francais_, Annee, true), false},
      {"latin's teachers are disjoint",
       [&] {
         // The question concerns the current course, so Latin is made current first. The teachers
         // share no week, hence true.
         C::AllerAuCours(latinCours_);
         return L::ProfesseursCoursCourantDisjoints(Annee);
       }(),
       true},
      {"Martin has two placed courses",
       [&] {
         // Martin teaches sport and the child course, both placed; the unplaced Latin course does
         // not count.
         L::UniteDuGenre(Professeur)->AllerA(martin_);
         return L::RessourceCouranteAvecPlusieursCoursPlaces(C::Enseignement, Professeur, Annee);
       }(),
       true},
      {"Dupont has not",
       [&] {
         // Dupont has two courses as well, but neither French nor Latin is placed.
         L::UniteDuGenre(Professeur)->AllerA(dupont_);
         return L::RessourceCouranteAvecPlusieursCoursPlaces(C::Enseignement, Professeur, Annee);
       }(),
       false},
  };
  for (const Cas& k : cas) EXPECT_EQ(k.Reponse, k.Attendue) << k.Question;
  // The links cover 1 to 10 and 20 to 30; cut to weeks 5 to 25 this leaves 5 to 10 and 20 to 25.
  EXPECT_EQ(L::SemainesRessourceDansCours(Salle, labo_, francais_, Semaines(5, 25)),
            Semaines({{5, 10}, {20, 25}}));
  EXPECT_EQ(L::NombreMaxLiensRessourceCours(Salle, labo_, francais_, Annee, false), 1u);
  // Weeks 5 and 6 lie inside the first laboratory link, so in those weeks two links now overlap
  // and the maximum goes from 1 to 2.
  ASSERT_TRUE(L::CreerRelation(francais_, labo_, Salle, Semaines(5, 6)));
  EXPECT_EQ(L::NombreMaxLiensRessourceCours(Salle, labo_, francais_, Annee, false), 2u);
  // The n-th link of a course and genre over some weeks, the n-th link of a
  // resource in a course, and the rank of a link among those of its resource.
  ASSERT_TRUE(L::AllerALaNiemeRessourceDuCours(Professeur, latinCours_, 2, Semaines(20, 30)));
  EXPECT_EQ(L::Unite().Tampon()->Ressource, martin_);
  ASSERT_TRUE(L::AllerALaNiemeRelationRessourceCours(Salle, labo_, francais_, 2, Annee));
  EXPECT_EQ(L::Unite().Tampon()->DomaineRelation, Semaines(20, 30));
  // The rank answers the reverse question: the link found as the second has rank 2.
  EXPECT_EQ(L::RangRelation(L::Unite().NumeroCourant(), Annee), 2u);
  // Weeks of a link: a fortnight course halves them (holidays left out).
  ASSERT_TRUE(L::AllerALaRelation(Professeur, dupont_, latinCours_));
  const std::uint32_t ouvrees =
      static_cast<std::uint32_t>(WinDomaine::NombreSemainesHorsVacances(Semaines(1, 26)));
  // The half is rounded up: 21 working weeks, for example, would count as 11.
  EXPECT_EQ(L::NombreSemainesRelationCourante(Annee), (ouvrees + 1) / 2);
}

TEST_F(PetitCollege, AnActionThatDeletesLinksNeitherSkipsNorRevisits) {
  // Every resource of French visited once while the action deletes the link
  // it is given and the next one.
  std::vector<std::uint32_t> vus;
  // The second flag after the context is set in the two walks of this test, whose actions delete
  // what they visit. The other walks of these tests leave it off.
  L::ParcourirRessourcesDuCours(
      francais_,
      [&](L::TInfosRessourceParcourue& i) {
        vus.push_back(i.Numero);
        const std::uint32_t lien = L::Unite().NumeroCourant();
        // The action removes the link on which the walk stands, so the walk cannot rely on that
        // link to find the next one.
        EXPECT_TRUE(L::SupprimerRelationCourante(false));
        (void)lien;
        return false;
      },
      nullptr, true, true, false, Annee);
  // Four visits, with the laboratory twice because merging is off.
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{dupont_, sixiemeA_, labo_, labo_}));
  EXPECT_EQ(L::NombreRessourcesDeGenreDuCours(francais_, Salle, Annee), 0u);
  // A course walk that deletes the courses it visits.
  std::vector<std::uint32_t> supprimes;
  L::ParcourirCoursDeRessource(
      Professeur, martin_, C::Enseignement,
      [&](void*) {
        supprimes.push_back(C::Unite().NumeroCourant());
        // Deleting the course also takes away the link that led the walk to it.
        EXPECT_TRUE(C::SupprimerCoursCourant(false));
        return false;
      },
      nullptr, false, true, false, Annee);
  // Each of Martin's three courses is visited once, in increasing number, although each visit
  // deletes a record.
  EXPECT_EQ(supprimes, (std::vector<std::uint32_t>{latinCours_, sport_, fils_}));
  EXPECT_FALSE(C::ExisteCours(sport_));
  // The child's deletion took its parent-child link: the parent is simple.
  EXPECT_EQ(Article(pere_).Parente, C::CoursSimple);
  EXPECT_EQ(RC::NombreDeRelationsCours(), 0u);
}

TEST_F(PetitCollege, ParentAndChildCourses) {
  EXPECT_EQ(RC::CoursPere(fils_), pere_);
  // A course that has no parent answers with its own number.
  EXPECT_EQ(RC::CoursPere(pere_), pere_);
  EXPECT_EQ(RC::ParenteCours(fils_), C::CoursFils);
  EXPECT_EQ(RC::ParenteCours(pere_), C::CoursPereDeFils);
  // FixerParente does not write this field, so it was set when the parent-child link was created.
  EXPECT_EQ(Article(fils_).CoursPere, pere_);
  EXPECT_FALSE(RC::CreerRelationCours(pere_, pere_));
  EXPECT_FALSE(RC::CreerRelationCours(francais_, fils_));  // one parent only
  // A parent may have several children; the limit is on the number of parents a child has.
  EXPECT_TRUE(RC::CreerRelationCours(pere_, sport_));
  // A child's place counts from its parent's.
  PlacerCours(pere_, 10);
  ASSERT_TRUE(C::AllerAuCours(fils_));
  // The parent is at 10 and the child stores 2, which gives 12.
  EXPECT_EQ(C::PlaceCoursCourant(), 12);
  // Working out the place needs the parent's record, but the child must still be the current
  // course afterwards.
  EXPECT_EQ(C::Unite().NumeroCourant(), fils_);
  // A walk whose action deletes the current child still visits every child.
  std::vector<std::uint32_t> vus;
  RC::ParcourirCoursFils(
      pere_,
      [&](void*) {
        vus.push_back(C::Unite().NumeroCourant());
        EXPECT_TRUE(RC::ParcoursCoursFilsEnCours);
        // The link between this parent and this child has to be current before the deletion, which
        // acts on the current link.
        EXPECT_TRUE(RC::AllerALaRelationCours(pere_, C::Unite().NumeroCourant()));
        EXPECT_TRUE(RC::SupprimerRelationCoursCourante(false));
        return false;
      },
      nullptr);
  // The flag is up during the walk, as checked inside the action, and must be down once it ends.
  EXPECT_FALSE(RC::ParcoursCoursFilsEnCours);
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{sport_, fils_}));  // in increasing number
  // Detached, the child keeps its absolute place; the parent became simple.
  EXPECT_EQ(Article(fils_).Place, 12);
  EXPECT_EQ(Article(fils_).Parente, C::CoursSimple);
  EXPECT_EQ(Article(fils_).CoursPere, fils_);
  // Losing the last child is enough to make the parent a simple course; no call sets this by hand.
  EXPECT_EQ(Article(pere_).Parente, C::CoursSimple);
}

TEST_F(PetitCollege, ThePlacementStateOfACourse) {
  const std::int32_t p = WinPreference::DimensionsGrille(0).PlacesParSemaine;
  // The places used in this school go up to 12 and have to fit in one week of the grid.
  ASSERT_GT(p, 12);
  ASSERT_TRUE(C::AllerAuCours(francais_));
  // Changed in the buffer alone and not stored, which is enough because the questions below read
  // the current record.
  C::Unite().Tampon()->Place = p + 5;
  // A teaching course placed beyond the week is brought back to the last value p; the council
  // below keeps its p + 5.
  EXPECT_EQ(C::PlaceCoursCourant(), p);
  C::Unite().Tampon()->StatutCours = C::ConseilDeClasse;
  EXPECT_EQ(C::PlaceCoursCourant(), p + 5);
  // Reading the course again drops the unsaved place and status, so the rest of the test sees the
  // stored record.
  C::Unite().AllerA(francais_);
  EXPECT_EQ(C::RangCalendrierCoursCourant(), 0u);
  // Week kinds: a fortnight course's weeks are halved, rounded up.
  ASSERT_TRUE(C::AllerAuCours(latinCours_));
  const int cinq = WinDomaine::NombreDeSemainesOuvrees(Semaines(1, 5));
  // With five working weeks a fortnight course gets (5 + 1) / 2 = 3 of them, while the every-week
  // course below keeps the five.
  EXPECT_EQ(C::NombreSemainesPotentiellesCoursCourant(Semaines(1, 5)), (cinq + 1) / 2);
  ASSERT_TRUE(C::AllerAuCours(francais_));
  EXPECT_EQ(C::NombreSemainesPotentiellesCoursCourant(Semaines(1, 5)), cinq);
  // An unplaced child of kind A follows a fortnight parent; an every-week
  // parent lets it keep its own.
  ASSERT_TRUE(C::AllerAuCours(fils_));
  C::Unite().Tampon()->Etat = C::NonPlace;
  C::Unite().Tampon()->Periode = WinFrequence::SemaineA;
  // Stored this time, because the test moves to the parent and comes back before it asks again.
  Xi::Modifier(C::Unite().Handle());
  EXPECT_EQ(C::SemaineCoursCourant(), WinFrequence::SemaineA);
  ASSERT_TRUE(C::AllerAuCours(pere_));
  C::Unite().Tampon()->Periode = WinFrequence::SemaineQ;
  Xi::Modifier(C::Unite().Handle());
  ASSERT_TRUE(C::AllerAuCours(fils_));
  // The child still stores week A; the answer changed because its parent became a fortnight
  // course.
  EXPECT_EQ(C::SemaineCoursCourant(), WinFrequence::SemaineQ);
  // Co-teaching: three teachers is no co-teaching.
  ASSERT_TRUE(C::AllerAuCours(latinCours_));
  EXPECT_EQ(C::DiagnosticCoEnseignementCoursCourant(Annee) & 0x01, 0);
  ASSERT_TRUE(L::CreerRelation(latinCours_, NouveauProfesseur("Durand"), L::Professeur, Annee));
  // The link and the new teacher were created in between, so the course is made current again
  // before the question.
  ASSERT_TRUE(C::AllerAuCours(latinCours_));
  // The function answers yes or no and puts its reasons, as bits, into this variable.
  std::uint8_t d = 0;
  EXPECT_FALSE(C::PeutEtreCoEnseignementCoursCourant(Annee, d));
  EXPECT_EQ(d & 0x01, 0x01);
  // Anomalies: sport is placed, has its part and its teacher over the year.
  ASSERT_TRUE(C::AllerAuCours(sport_));
  // Just these four bits are tested; others may be set without failing the test.
  EXPECT_EQ(C::AnomaliesCoursCourant() & (0x10 | 0x20 | 0x40 | 0x100), 0);
  // The parent has no teacher of its own, is a parent and unplaced.
  ASSERT_TRUE(C::AllerAuCours(pere_));
  const std::uint16_t a = C::AnomaliesCoursCourant();
  EXPECT_EQ(a & 0x2000, 0x2000);
  EXPECT_EQ(a & 0x100, 0x100);
  EXPECT_EQ(a & 0x10, 0x10);
  EXPECT_TRUE(C::EstCoursEnAnomalieCoursCourant());
}

TEST_F(PetitCollege, TheAutomaticAlternationOfACourse) {
  const std::uint32_t q1 = WinAlternance::NumeroAlternanceDeCle("WinAlternanceQ1");
  const std::uint32_t h = WinAlternance::NumeroAlternanceDeCle("WinAlternanceH");
  // Both alternations must exist in the fresh base, or comparing with 0 would prove nothing.
  ASSERT_NE(q1 * h, 0u);
  struct Cas {
    const char* Nom;
    TypeDomaineHebdomadaire Semaines;
    std::uint8_t Periode, Choix;
    std::uint32_t Attendue;
  };
  const Cas cas[] = {
      {"every week", Annee, WinFrequence::SemaineAB, 0, h},
      {"week A, weeks 1-10: the default one", Semaines(1, 10), WinFrequence::SemaineA, 0,
       WinAlternance::NumeroAlternanceParDefaut()},
      {"fortnight, first week allowed", Annee, WinFrequence::SemaineQ, 1, q1},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    ASSERT_TRUE(C::AllerAuCours(francais_));
    // This refers to the table's buffer, so it must be taken after the move, which fills that
    // buffer with the course.
    TCours& c = *C::Unite().Tampon();
    c.DomainePotentiel = k.Semaines;
    c.Periode = k.Periode;
    c.ChoixSemaine = k.Choix;
    // The cases share one course, and each sets the same four fields again, so no case depends on
    // the one before it.
    c.Etat = C::NonPlace;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
    EXPECT_EQ(C::AlternanceAutomatiqueCoursCourant(), k.Attendue);
  }
}

}  // namespace
}  // namespace zem::tests::cours
