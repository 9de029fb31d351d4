// The column table: the default table built from the catalogue (its counts,
// widths and print ranks), the titles, which columns may be shown by what
// the base holds, the section of the settings file (round trips, bytes out
// of range, a section cut short, older layouts), the old base files'
// records and the working copy of the column editor.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/FIO.h"
#include "framework/Version.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinSite.h"
#include "model/resources/WinCalendrier.h"
#include "store/OctetsFichier.h"
#include "ui/grids/EcoleGrilles.h"
#include "SectionColonnes.h"
#include "ui/lists/WinColon.h"

namespace zem::tests {
namespace {

namespace K = WinColon;

bool Lire(const std::string& octets, bool avant11 = false, bool avant12020 = false) {
  std::istringstream i(octets);
  return K::LireTableColonnes(&i, avant11, avant12020);
}

TColonneListe Colonne(std::uint8_t groupe, std::uint8_t genre, const char* nom) {
  const TColonneListe* c = K::ChercherColonne(groupe, genre, nom);
  EXPECT_NE(c, nullptr) << nom;
  return c ? *c : TColonneListe{};
}

void Modifier(std::uint8_t groupe, std::uint8_t genre, const char* nom,
              const std::function<void(TColonneListe&)>& f) {
  TColonneListe* c = K::ChercherColonne(groupe, genre, nom);
  ASSERT_NE(c, nullptr) << nom;
  f(*c);
}

bool Affichable(std::uint8_t groupe, std::uint8_t genre, const char* nom) {
  return (Colonne(groupe, genre, nom).Options & K::OptionAffichable) != 0;
}

TEST(ColonnesParDefaut, TheTableHoldsTwoRecordsPerNamePerWorkGroup) {
  EXPECT_EQ(K::Table()->Nombre(), K::NombreColonnesParDefaut);
  const struct {
    K::TTypeListe Type;
    std::size_t Nombre;
  } cas[] = {{K::TTypeListe::Cours, 26},   {K::TTypeListe::Matieres, 7},
             {K::TTypeListe::Professeurs, 53}, {K::TTypeListe::Groupes, 10},
             {K::TTypeListe::Classes, 25}, {K::TTypeListe::Eleves, 18},
             {K::TTypeListe::MEF, 7},       {K::TTypeListe::Salles, 7}};
  for (const auto& k : cas) {
    EXPECT_EQ(K::Catalogue(k.Type).size(), k.Nombre);
    for (const std::uint8_t groupe : {std::uint8_t{1}, std::uint8_t{5}, std::uint8_t{9}})
      for (const std::uint8_t impression : {std::uint8_t{0}, std::uint8_t{1}}) {
        const auto genre = static_cast<std::uint8_t>(K::GenreDuType(k.Type) + impression);
        const std::vector<std::uint32_t> n = K::Table()->ParNom(groupe, genre);
        for (const std::uint32_t c : n) EXPECT_EQ(K::Table()->Article(c)->Impression, impression);
        EXPECT_EQ(n.size(), k.Nombre) << int(genre) << " groupe " << int(groupe);
      }
  }
}

TEST(ColonnesParDefaut, RanksAreTheCatalogueIndexButInTheCoursesAndServicesPrints) {
  const struct {
    std::uint8_t Groupe, Genre;
    const char* Nom;
    std::int32_t Rang;
  } cas[] = {
      {3, 0, "ColCoursEtat", 7},
      {3, 1, "ColCoursEtat", 18},
      {3, 1, "ColCoursStatusExportTamrel", 24},
      {3, 1, "ColLibelleCours", 22},
      {7, 1, "ColCoursNbPlacesPossibles", 23},
      {4, 5, "ColProfFamille", 20},
      {4, 5, "ColProfOcc", 0},
      {4, 5, "ColProfNomProfesseurGEP", 0},
      // On screen, work group 4 (the service sheets) puts the sheet's
      // fields first, the other columns after them in catalogue order.
      {4, 4, "ColProfCiv", 1},
      {4, 4, "ColProfCodeGrade", 4},
      {4, 4, "ColProfDateEchelon", 7},
      {4, 4, "ColProfDisci", 8},
      {4, 4, "ColProfDateInspection", 12},
      {4, 4, "ColProfApp", 13},
      {4, 4, "ColProfSupport", 19},
      {4, 4, "ColProfFamille", 20},
      {4, 4, "ColProfClasses", 42},
      {4, 4, "ColProfCDS", 44},
      {3, 4, "ColProfCodeGrade", 33},
      {3, 5, "ColProfFamille", 4},
      {2, 15, "ColSalleOcc", 5},
  };
  for (const auto& k : cas)
    EXPECT_EQ(Colonne(k.Groupe, k.Genre, k.Nom).Rang, k.Rang)
        << k.Nom << " " << int(k.Groupe) << "/" << int(k.Genre);
}

// Putting the columns back gives the services work group's teacher columns
// their order there again, and the other groups the catalogue's.
TEST(ColonnesParDefaut, PuttingTheColumnsBackGivesTheServiceSheetsTheirOrder) {
  for (const std::uint8_t groupe : {std::uint8_t{3}, std::uint8_t{4}})
    for (const char* nom : {"ColProfCodeGrade", "ColProfApp", "ColProfFamille"})
      Modifier(groupe, 4, nom, [](TColonneListe& c) { c.Rang = 50; });
  K::RetablirColonnesParDefaut({4});
  EXPECT_EQ(Colonne(4, 4, "ColProfCodeGrade").Rang, 4);
  EXPECT_EQ(Colonne(4, 4, "ColProfApp").Rang, 13);
  EXPECT_EQ(Colonne(4, 4, "ColProfFamille").Rang, 20);
  // Group 3 was not asked for.
  EXPECT_EQ(Colonne(3, 4, "ColProfCodeGrade").Rang, 50);
  K::RetablirColonnesParDefaut({3});
  EXPECT_EQ(Colonne(3, 4, "ColProfCodeGrade").Rang, 33);
  EXPECT_EQ(Colonne(3, 4, "ColProfApp").Rang, 6);
  EXPECT_EQ(Colonne(3, 4, "ColProfFamille").Rang, 4);
  // Every screen rank of group 4 is given once.
  std::vector<std::int32_t> rangs;
  for (const char* nom : K::Catalogue(K::TTypeListe::Professeurs))
    rangs.push_back(Colonne(4, 4, nom).Rang);
  std::sort(rangs.begin(), rangs.end());
  for (std::size_t i = 0; i < rangs.size(); ++i) EXPECT_EQ(rangs[i], static_cast<std::int32_t>(i));
}

TEST(ColonnesParDefaut, WidthsAreTheCataloguesForEverySizeAndThePrint) {
  const TColonneListe d = Colonne(5, 0, "ColCoursDuree");
  const std::vector<std::int32_t> duree(d.Largeurs, d.Largeurs + 10);
  EXPECT_EQ(duree, (std::vector<std::int32_t>{38, 43, 43, 43, 43, 43, 43, 0, 0, 30}));
  const TColonneListe n = Colonne(1, 9, "ColClasseMEF");
  EXPECT_EQ(std::vector<std::int32_t>(n.Largeurs, n.Largeurs + 10),
            (std::vector<std::int32_t>{33, 40, 60, 140, 140, 230, 250, 0, 0, 60}));
  const TColonneListe b = Colonne(3, 4, "ColProfBidon");
  EXPECT_EQ(std::vector<std::int32_t>(b.Largeurs, b.Largeurs + 10),
            (std::vector<std::int32_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 16}));
}

TEST(ColonnesParDefaut, CatalogueIndexesCompareTheFirstThirtyCharactersExactly) {
  EXPECT_EQ(K::IndiceColonneSalle("ColSalleOcc"), 5);
  EXPECT_EQ(K::IndiceColonneSalle("colsalleocc"), 0);
  EXPECT_EQ(K::IndiceColonneSalle("ColSalleBidon"), 0);
  EXPECT_EQ(K::IndiceColonneCours("ColDateDerniereModifCours"), 25);
  EXPECT_EQ(K::IndiceColonneProfesseur("ColProfNom"), 2);
  EXPECT_EQ(K::IndiceColonneEleve("ColEleveRegimeSortie"), 17);
  EXPECT_EQ(K::IndiceColonnePole("ColPoleCoordinateur"), 2);
  // A name of more than 30 characters is looked up on its first 30.
  const std::string long35 = "ColProfPrenomProfesseurGEPxxxxxxxxx";
  EXPECT_EQ(K::IndiceColonneProfesseur(long35), 0);
  EXPECT_EQ(K::IndiceColonneProfesseur(long35.substr(0, 26)), 49);
}

TEST(ColonnesParDefaut, TitlesComeFromTheDictionaryWithTheirSpecialCases) {
  const TColonneListe d = Colonne(3, 0, "ColCoursDuree");
  EXPECT_EQ(d.TitreCourt.str(), "Durée");
  EXPECT_EQ(Colonne(3, 0, "ColCoursProf").TitreLong.str(), "Professeurs");
  // The placeholder of the courses is never shown.
  EXPECT_EQ(Colonne(3, 0, "ColCoursBidon").Options, 0);
  EXPECT_EQ(Colonne(3, 1, "ColCoursBidon").Options, 0);
  EXPECT_EQ(Colonne(6, 4, "ColProfSalleRencontre").TitreLong.str(), "Salle");
  EXPECT_EQ(Colonne(6, 4, "ColProfCivPrenomNom").TitreCourt.str(), "Nom");
  // A long title is cut to 40 characters, a short one to 8.
  EXPECT_LE(Colonne(3, 0, "ColDateDerniereModifCours").TitreLong.size(), 40u);
  EXPECT_LE(Colonne(3, 8, "ColClasseProfPrincipal").TitreCourt.size(), 8u);
}

// ---- Availability by what the base holds

TEST(ColonnesDisponibles, FollowWhatTheBaseHolds) {
  EcoleGrilles e;
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // Sites: one or none, then two.
  K::AdapterColonnesSites();
  for (std::uint8_t g = 1; g <= 9; ++g) {
    EXPECT_FALSE(Affichable(g, 0, "ColCoursSite"));
    EXPECT_FALSE(Affichable(g, 15, "ColSalleSite"));
  }
  ASSERT_TRUE(WinSite::CreerSite("Nord", 0));
  ASSERT_TRUE(WinSite::CreerSite("Sud", 0));
  K::AdapterColonnesSites();
  for (std::uint8_t g = 1; g <= 9; ++g) {
    EXPECT_TRUE(Affichable(g, 1, "ColCoursSite"));
    EXPECT_TRUE(Affichable(g, 14, "ColSalleSite"));
  }
  // Breaks: the interclass column, on the screen only.
  infos.RecreationActive[0] = infos.RecreationActive[1] = 0;
  K::AdapterColonneInterclasse();
  EXPECT_FALSE(Affichable(4, 0, "ColCoursInterclasse"));
  infos.RecreationActive[1] = 1;
  K::AdapterColonneInterclasse();
  EXPECT_TRUE(Affichable(4, 0, "ColCoursInterclasse"));
  // Students managed: the computed head counts in place of the typed one.
  for (const bool eleves : {false, true}) {
    infos.GererEleves = eleves ? 1 : 0;
    K::AdapterColonnesClasses();
    EXPECT_EQ(Affichable(3, 8, "ColClasseEff"), !eleves);
    EXPECT_EQ(Affichable(3, 9, "ColClasseEffCalcule"), eleves);
  }
  // Calendars: the calendar columns with a second calendar only.
  const std::uint32_t calendriers = WinCalendrier::NombreDeCalendriers();
  K::AdapterColonnesCalendriers();
  EXPECT_EQ(Affichable(3, 0, "ColCoursCalendrier"), calendriers > 1);
  ASSERT_TRUE(WinCalendrier::CreerCalendrier("Second", 0, calendriers + 1));
  ASSERT_TRUE(WinCalendrier::CreerCalendrier("Troisième", 0, calendriers + 2));
  K::AdapterColonnesCalendriers();
  EXPECT_TRUE(Affichable(3, 6, "ColGroupeCalendrier"));
  EXPECT_TRUE(Affichable(3, 8, "ColClasseCalendrier"));
  K::AdapterColonnesPeriodes();
  EXPECT_TRUE(Affichable(3, 1, "ColCoursPeriodes"));
}

TEST(ColonnesDisponibles, TheHalfHourGapIsLostWithOnePlaceAnHourInStatistics) {
  EcoleGrilles e;
  WinParametreUtilisateur::Parametres().StatistiquesListes[0] = 1;
  for (const std::int32_t parHeure : {2, 1}) {
    WinPreference::InfosBaseCourante().PlacesParHeure = parHeure;
    K::AdapterColonnesProfesseurs();
    const TColonneListe c = Colonne(3, 4, "ColProfTrouDemiHeure");
    if (parHeure == 1)
      EXPECT_EQ(c.Options, 0);
    else
      EXPECT_TRUE(c.Options & K::OptionAffichable);
    EXPECT_TRUE(Affichable(3, 4, "ColProfTrouCumul"));
  }
  // Other work groups are left alone by the statistics.
  EXPECT_FALSE(Affichable(1, 4, "ColProfTrouCumul"));
}

TEST(ColonnesDisponibles, AnOptionIsSetInTheForcedOrTheCurrentWorkGroup) {
  WinAffichage::GroupeDeTravailCourant = 6;
  K::DefinirOptionColonne(8, "ColClasseHS", false, K::OptionAffichable);
  EXPECT_FALSE(Affichable(6, 8, "ColClasseHS"));
  EXPECT_TRUE(Affichable(5, 8, "ColClasseHS"));
  K::GroupeForce = 5;
  K::DefinirOptionColonne(8, "ColClasseHS", false, 0x0F);
  K::GroupeForce = 0;
  EXPECT_EQ(Colonne(5, 8, "ColClasseHS").Options, 0);
  // A name not in the table changes nothing.
  const std::string avant = SectionColonnes();
  K::DefinirOptionColonne(8, "ColClasseInconnue", false, 0x0F);
  EXPECT_EQ(SectionColonnes(), avant);
}

// ---- The section of the settings file

TEST(SectionColonnes, ARoundTripGivesTheSameBytes) {
  Modifier(3, 4, "ColProfNom", [](TColonneListe& c) {
    c.Largeurs[2] = 222;
    c.Rang = 9;
    c.Options = static_cast<std::uint8_t>(c.Options & ~K::OptionAffichee);
  });
  const std::string ecrit = SectionColonnes();
  ASSERT_EQ(ecrit.size(), 4 + 4 + K::NombreColonnesParDefaut * (4 + 132));
  K::CreerTableColonnes(true);
  K::TraduireTitresColonnes();
  ASSERT_NE(SectionColonnes(), ecrit);
  ASSERT_TRUE(Lire(ecrit));
  EXPECT_EQ(SectionColonnes(), ecrit);
  const TColonneListe c = Colonne(3, 4, "ColProfNom");
  EXPECT_EQ(c.Largeurs[2], 222);
  EXPECT_EQ(c.Rang, 9);
  EXPECT_FALSE(c.Options & K::OptionAffichee);
}

// The bytes of one record of the section: after the count, each record is
// a block of 4 length bytes and 132 bytes.
std::size_t Debut(std::size_t i) { return 8 + i * 136 + 4; }

TEST(SectionColonnes, ReadingKeepsTheShownBitRankAndSoundWidthsOnly) {
  std::string octets = SectionColonnes();
  // The records of group 1 begin with the courses' placeholder (screen,
  // print), then their duration's.
  const std::size_t r = Debut(2);
  ASSERT_EQ(octets.substr(r + 4, 13), "ColCoursDuree");
  // Every option bit set, a negative width, an enormous one, a new title.
  octets[r + 34] = static_cast<char>(0xFF);
  OctetsFichier::Ecrire32(reinterpret_cast<std::uint8_t*>(&octets[r + 92]),
                          static_cast<std::uint32_t>(-5));
  OctetsFichier::Ecrire32(reinterpret_cast<std::uint8_t*>(&octets[r + 96]), 1000000);
  OctetsFichier::Ecrire32(reinterpret_cast<std::uint8_t*>(&octets[r + 100]), 77);
  octets[r + 36] = 'X';
  Modifier(1, 0, "ColCoursDuree", [](TColonneListe& c) {
    c.Options = 0x0D;  // may be shown, edited, not shown
  });
  ASSERT_TRUE(Lire(octets));
  const TColonneListe c = Colonne(1, 0, "ColCoursDuree");
  EXPECT_EQ(c.Options, 0x0F);  // the shown bit from the file, the others the table's
  EXPECT_EQ(c.Largeurs[0], 38);
  EXPECT_EQ(c.Largeurs[1], 43);
  EXPECT_EQ(c.Largeurs[2], 77);
  EXPECT_EQ(c.TitreCourt.str(), "Durée");
}

TEST(SectionColonnes, ASectionCutShortFailsAndTheSettingsResetTheColumns) {
  const std::string complet = SectionColonnes();
  for (const std::size_t taille : {std::size_t{0}, std::size_t{3}, std::size_t{8}, Debut(7) + 50}) {
    SCOPED_TRACE(taille);
    EXPECT_FALSE(Lire(complet.substr(0, taille)));
  }
  // Through the whole settings file: a columns' section cut short gives the
  // columns back to their defaults, and the settings after it theirs.
  std::ostringstream o;
  ASSERT_TRUE(WinParametreUtilisateur::EcrireParametresUtilisateur(o));
  std::string fichier = std::move(o).str();
  const std::size_t section = fichier.find(complet);
  ASSERT_NE(section, std::string::npos);
  fichier.resize(section + Debut(100));
  Modifier(2, 2, "ColMatiereCode", [](TColonneListe& c) { c.Largeurs[0] = 999; });
  WinParametreUtilisateur::Parametres().StatistiquesListes[2] = 1;
  std::istringstream i(fichier);
  EXPECT_FALSE(WinParametreUtilisateur::LireParametresUtilisateur(&i));
  EXPECT_EQ(Colonne(2, 2, "ColMatiereCode").Largeurs[0], 40);
  EXPECT_EQ(WinParametreUtilisateur::Parametres().StatistiquesListes[2], 0);
}

TEST(SectionColonnes, AnyShortWriteFailsTheSection) {
  // Each write fails in turn: the section says so whichever it was.
  for (const int echec : {1, 2, 3, 2000}) {
    SCOPED_TRACE(echec);
    static int appels = 0, rang = 0;
    appels = 0;
    rang = echec;
    const FIO::TEcrireBloc avant = FIO::Services.ProcEcrireBloc;
    FIO::Services.ProcEcrireBloc = [](std::ostream& f, const void* t, std::int32_t n) {
      return ++appels == rang ? false : FIO::EcrireBloc(f, t, n);
    };
    std::ostringstream o;
    const bool ecrit = K::EcrireTableColonnes(&o);
    FIO::Services.ProcEcrireBloc = avant;
    EXPECT_FALSE(ecrit);
  }
}

TEST(SectionColonnes, ThePaddingIsWrittenAsZeros) {
  Modifier(1, 0, "ColCoursDuree", [](TColonneListe& c) {
    c.Reserve[0] = 0xAB;
    c.Reserve[1] = 0xCD;
    c.Reserve[2] = 0xEF;
  });
  const std::string octets = SectionColonnes();
  const std::size_t r = Debut(2);
  ASSERT_EQ(octets.substr(r + 4, 13), "ColCoursDuree");
  EXPECT_EQ(octets.substr(r + 85, 3), std::string(3, '\0'));
}

TEST(SectionColonnes, OlderFilesReadTheirRecordsAsTheirVersionsWroteThem) {
  // Before version 11: 112-byte records, read and left aside.
  std::ostringstream o;
  std::uint8_t n[4];
  OctetsFichier::Ecrire32(n, 2);
  FIO::EcrireBloc(o, n, 4);
  std::vector<std::uint8_t> r(112, 0x11);
  FIO::EcrireBloc(o, r.data(), 112);
  FIO::EcrireBloc(o, r.data(), 112);
  const std::string avant = SectionColonnes();
  EXPECT_TRUE(Lire(o.str(), true));
  EXPECT_EQ(SectionColonnes(), avant);
  // Before 12.0.2.0: the students' sex column of the data group is shown.
  Modifier(3, 10, "ColEleveSexe", [](TColonneListe& c) { c.Options = 0x0D; });
  const std::string cache = SectionColonnes();
  ASSERT_TRUE(Lire(cache, false, true));
  EXPECT_EQ(Colonne(3, 10, "ColEleveSexe").Options, 0x0F);
  Modifier(3, 10, "ColEleveSexe", [](TColonneListe& c) { c.Options = 0x0D; });
  ASSERT_TRUE(Lire(cache, false, false));
  EXPECT_EQ(Colonne(3, 10, "ColEleveSexe").Options, 0x0D);
}

TEST(SectionColonnes, TheSettingsFileOfVersion12_0_1ShowsTheStudentsSex) {
  Modifier(3, 10, "ColEleveSexe", [](TColonneListe& c) { c.Options = 0x0D; });
  std::ostringstream o;
  ASSERT_TRUE(WinParametreUtilisateur::EcrireParametresUtilisateur(o));
  std::string fichier = std::move(o).str();
  // The version record: after the signature and its block's length.
  auto* v = reinterpret_cast<std::uint8_t*>(&fichier[2 + 4 + 256]);
  OctetsFichier::Ecrire32(v, 12);
  OctetsFichier::Ecrire32(v + 4, 0);
  OctetsFichier::Ecrire32(v + 8, 1);
  OctetsFichier::Ecrire32(v + 12, 0);
  std::istringstream i(fichier);
  WinParametreUtilisateur::LireParametresUtilisateur(&i);
  EXPECT_EQ(Colonne(3, 10, "ColEleveSexe").Options, 0x0F);
}

// ---- Old base files

std::string AncienEnregistrement(std::size_t taille, std::uint8_t genre, const char* nom,
                                 std::int32_t rang, std::size_t decalageRang,
                                 std::size_t decalageLargeurs) {
  std::string o(taille, '\0');
  auto* p = reinterpret_cast<std::uint8_t*>(o.data());
  p[0] = 3;
  p[2] = genre;
  OctetsFichier::EcrireTexte(p + 3, ShortString<30>(nom));
  p[34] = 0x0D;  // not shown
  OctetsFichier::Ecrire32(p + decalageRang, static_cast<std::uint32_t>(rang));
  for (int k = 0; k < 8; ++k)
    OctetsFichier::Ecrire32(p + decalageLargeurs + 4 * k, static_cast<std::uint32_t>(100 + k));
  return o;
}

TEST(ColonnesAncienFormat, EachVersionReadsItsLayout) {
  const struct {
    std::uint32_t Version, SousVersion;
    std::size_t Taille, Rang, Largeurs;
    std::uint8_t GenreFichier, GenreTable;
    bool Lu;
  } cas[] = {
      {8, 4, 108, 64, 76, 12, 12, false},
      {8, 6, 108, 64, 76, 10, 12, true},  // kinds 10..13 became 12..15
      {9, 0, 112, 68, 80, 12, 12, true},
      {10, 2, 112, 68, 80, 14, 14, true},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Version * 10 + k.SousVersion);
    K::CreerTableColonnes(true);
    const char* nom = k.GenreTable == 12 ? "ColLibelleMEF" : "ColSalleEff";
    const std::string octets =
        AncienEnregistrement(k.Taille, k.GenreFichier, nom, 4, k.Rang, k.Largeurs);
    std::istringstream i(octets + octets.substr(0, 10));
    EXPECT_TRUE(K::LireColonnesAncienFormat(i, 1, k.Version, k.SousVersion));
    const TColonneListe c = Colonne(3, k.GenreTable, nom);
    EXPECT_EQ(c.Rang, k.Lu ? 4 : static_cast<std::int32_t>(K::IndiceColonneMEF(nom) +
                                                            K::IndiceColonneSalle(nom)));
    EXPECT_EQ(c.Largeurs[0], k.Lu ? 100 : c.Largeurs[0]);
    if (k.Lu) {
      EXPECT_EQ(c.Largeurs[7], 107);
      EXPECT_FALSE(c.Options & K::OptionAffichee);
      // The print width, which the old layouts do not hold, is the table's.
      EXPECT_EQ(c.Largeurs[9], K::LargeursParDefaut(k.GenreTable == 12 ? K::TTypeListe::MEF
                                                                      : K::TTypeListe::Salles,
                                                    k.GenreTable == 12 ? 1 : 3)[9]);
    }
  }
  EXPECT_EQ(K::ConvertirGenreAncien(9), 9);
  EXPECT_EQ(K::ConvertirGenreAncien(13), 15);
  EXPECT_EQ(K::ConvertirGenreAncien(14), 0);
  // A record cut short fails the read.
  std::istringstream court(std::string(50, '\0'));
  EXPECT_FALSE(K::LireColonnesAncienFormat(court, 1, 9, 5));
}

// ---- The working copy

TEST(CopieColonnes, RestoredItGivesTheTableBackByteForByte) {
  const std::string avant = SectionColonnes();
  K::CopierTableColonnes();
  Modifier(3, 0, "ColCoursProf", [](TColonneListe& c) { c.Largeurs[4] = 1; });
  ASSERT_TRUE(K::Table()->Supprimer(K::Table()->Chercher(3, 0, "ColCoursSalle")));
  K::RestaurerCopieTableColonnes(true);
  EXPECT_EQ(SectionColonnes(), avant);
  EXPECT_EQ(K::CopieTable(), nullptr);
  // Dropped, it leaves the changes.
  K::CopierTableColonnes();
  Modifier(3, 0, "ColCoursProf", [](TColonneListe& c) { c.Largeurs[4] = 1; });
  K::RestaurerCopieTableColonnes(false);
  EXPECT_EQ(Colonne(3, 0, "ColCoursProf").Largeurs[4], 1);
}

}  // namespace
}  // namespace zem::tests
