// The sheet miniature: the sheet fitted and centred, counts below one
// refused, the row labels, the list's thirty rows, the footers, a planning
// without resources and a list without columns drawn without dividing by
// nothing. The e-mail choice of the timetable prints in the user's settings: two
// one-byte blocks written and read back, a damaged block stopping the
// reading, the two raw bytes of old settings files from version 9.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <vector>

#include "framework/FIO.h"
#include "framework/Traduction.h"
#include "support/ApplicationEcrans.h"
#include "framework/Version.h"
#include "print/framework/VclPrevi.h"
#include "ui/controls/ChaineQt.h"

namespace zem::tests {
namespace {

namespace V = VclPrevi;

// The panel drawn into a picture of its size, its traces kept.
std::vector<std::string> Dessiner(TVisualisation& v) {
  std::vector<std::string> traces;
  v.Traces = &traces;
  QImage image(v.size(), QImage::Format_RGB32);
  image.fill(Qt::gray);
  QPainter p(&image);
  v.Dessiner(p);
  v.Traces = nullptr;
  return traces;
}

long Nombre(const std::vector<std::string>& t, const std::string& genre) {
  return std::count(t.begin(), t.end(), genre);
}

std::vector<std::string> Textes(const std::vector<std::string>& t) {
  std::vector<std::string> r;
  for (const std::string& l : t)
    if (l.rfind("texte ", 0) == 0) r.push_back(l.substr(6));
  return r;
}

TEST(TVisualisation, TheSheetFitsThePanelCentred) {
  ApplicationEcrans();
  struct Cas {
    const char* nom;
    int largeur, hauteur;
    TVisualisation::TFormat format;
    QRect feuille;
  };
  const Cas cas[] = {
      {"A4 portrait in 249 x 249", 210, 297, TVisualisation::Portrait, QRect(38, 3, 172, 243)},
      {"A4 landscape in 249 x 249", 210, 297, TVisualisation::Paysage, QRect(3, 38, 243, 172)},
      {"a sheet given wider than high, portrait", 297, 210, TVisualisation::Portrait,
       QRect(3, 38, 243, 172)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TVisualisation v;
    v.resize(249, 249);
    v.SetLargeurPage(c.largeur);
    v.SetHauteurPage(c.hauteur);
    v.SetFormat(c.format);
    Dessiner(v);
    EXPECT_EQ(v.Feuille, c.feuille);
  }
  // Margins in millimetres of the sheet.
  TVisualisation v;
  v.resize(249, 249);
  v.SetMargeGauche(10);
  v.SetMargeHaut(20);
  Dessiner(v);
  EXPECT_EQ(v.BordGauche(), 38 + 8);
  EXPECT_EQ(v.BordHaut(), 3 + 16);
}

TEST(TVisualisation, CountsBelowOneAreRefused) {
  ApplicationEcrans();
  TVisualisation v;
  for (const int n : {0, -3}) {
    v.SetNombreX(n);
    v.SetNombreY(n);
    EXPECT_EQ(v.NombreX, 1);
    EXPECT_EQ(v.NombreY, 1);
  }
  v.SetNombreX(3);
  v.SetNombreY(2);
  EXPECT_EQ(v.NombreX, 3);
  EXPECT_EQ(v.NombreY, 2);
}

TEST(TVisualisation, TheRowLabelsAndTheListsThirtyRows) {
  ApplicationEcrans();
  const std::vector<std::string> heures = {"08h00", "09h00", "10h00", "11h00", "12h00"};
  const std::vector<std::string> jours = {"Lu", "Ma", "Me", "Je", "Ve"};
  struct Cas {
    const char* nom;
    TVisualisation::TypeAffichageHorairesPrevi horaires;
    std::vector<std::string> attendus;
  };
  const Cas cas[] = {
      {"the times", TVisualisation::PreviHorairesSurGrille, heures},
      {"by sequence", TVisualisation::PreviHorairesParSequence, {"1", "2", "3", "4", "5"}},
      {"in the courses", TVisualisation::PreviHorairesDansCours, {"", "", "", "", ""}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TVisualisation v;
    v.resize(400, 400);
    v.SetItems1(jours);
    v.SetItems2(heures);
    v.SetHorairesAffiches(c.horaires);
    const std::vector<std::string> t = Textes(Dessiner(v));
    // Title, then each row's label, then the columns' labels.
    ASSERT_GE(t.size(), 1u + 5u + 5u);
    EXPECT_EQ(t[0], "Emploi du temps ");
    EXPECT_EQ(std::vector<std::string>(t.begin() + 1, t.begin() + 6), c.attendus);
    EXPECT_EQ(std::vector<std::string>(t.begin() + 6, t.begin() + 11), jours);
  }
  // A list of 50 labels shows 30 rows at most, on a panel tall enough.
  TVisualisation v;
  v.resize(900, 900);
  v.SetTypeDessin(TVisualisation::Liste);
  std::vector<std::string> cinquante(50, "x");
  v.SetItems2(cinquante);
  v.SetItems1({"Nom", "Prénom"});
  const std::vector<std::string> t = Dessiner(v);
  EXPECT_EQ(Nombre(t, "rangee"), 30);
  EXPECT_EQ(Nombre(t, "colonne"), 2);
}

TEST(TVisualisation, NothingToDivideByDrawsNothingOfIt) {
  ApplicationEcrans();
  // A list without column labels: its rows, no column.
  TVisualisation liste;
  liste.resize(249, 249);
  liste.SetTypeDessin(TVisualisation::ListeZEM);
  liste.SetItems2({"a", "b", "c"});
  const std::vector<std::string> t = Dessiner(liste);
  EXPECT_EQ(Nombre(t, "rangee"), 3);
  EXPECT_EQ(Nombre(t, "colonne"), 0);
  // A planning of resources across with no resource counted: one block's
  // width, no separation.
  for (const auto o : {TVisualisation::Abscisse, TVisualisation::Ordonnee}) {
    TVisualisation planning;
    planning.resize(249, 249);
    planning.SetTypeDessin(TVisualisation::Planning);
    planning.SetOrientation(o);
    planning.SetNombreX(2);
    planning.SetItems1({"P1", "P2"});
    const std::vector<std::string> p = Dessiner(planning);
    EXPECT_EQ(Nombre(p, "bloc"), 2);
    EXPECT_EQ(Nombre(p, "separation"), 0);
    planning.SetNombreRessources(4);
    EXPECT_EQ(Nombre(Dessiner(planning), "separation"), 3);
  }
}

TEST(TVisualisation, TheFooters) {
  ApplicationEcrans();
  TVisualisation v;
  v.resize(249, 249);
  v.SetPiedDePage(true);
  v.SetLibellePiedDePage("Collège Jean Moulin");
  EXPECT_EQ(Nombre(Dessiner(v), "pied Collège Jean Moulin"), 1);
  // A planning writes its own footer text whatever the label holds.
  v.SetTypeDessin(TVisualisation::Planning);
  const std::vector<std::string> t = Textes(Dessiner(v));
  EXPECT_NE(std::find(t.begin(), t.end(), Traduction::Traduire("VclPreviPiedDePage")), t.end());
  EXPECT_EQ(std::find(t.begin(), t.end(), "Collège Jean Moulin"), t.end());
  // The header's parts end at the right margin.
  TVisualisation e;
  e.resize(249, 249);
  e.SetAfficheLaDate(true);
  e.SetAfficheNomDeLabase(true);
  const std::vector<std::string> te = Textes(Dessiner(e));
  ASSERT_FALSE(te.empty());
  EXPECT_EQ(te[0], "Date Base ");
}

TEST(VclPrevi, TheTwoFlagsWrittenAndReadBack) {
  struct Cas {
    bool tout, double_;
  };
  for (const Cas c : {Cas{true, true}, Cas{false, true}, Cas{true, false}, Cas{false, false}}) {
    V::ImprimerTout = c.tout;
    V::DoublerParMail = c.double_;
    std::stringstream flux;
    ASSERT_TRUE(V::EcrireOptions(&flux));
    // Length-prefixed one-byte blocks, the printing flag first.
    EXPECT_EQ(flux.str(), std::string("\x01\0\0\0", 4) + char(c.tout) +
                              std::string("\x01\0\0\0", 4) + char(c.double_));
    V::InitialiserOptions();
    ASSERT_TRUE(V::LireOptions(&flux));
    EXPECT_EQ(V::ImprimerTout, c.tout);
    EXPECT_EQ(V::DoublerParMail, c.double_);
  }
  EXPECT_TRUE(V::EcrireOptions(nullptr));
  EXPECT_TRUE(V::LireOptions(nullptr));
}

TEST(VclPrevi, ReadingStopsAtTheFirstBlockThatFails) {
  V::ImprimerTout = V::DoublerParMail = true;
  // The first block read, the second cut short.
  std::stringstream flux(std::string("\x01\0\0\0\0\x01\0", 7));
  EXPECT_FALSE(V::LireOptions(&flux));
  EXPECT_FALSE(V::ImprimerTout);
  EXPECT_TRUE(V::DoublerParMail);
  // A block of another size: nothing taken.
  V::InitialiserOptions();
  std::stringstream autre(std::string("\x02\0\0\0\0\0", 6));
  EXPECT_FALSE(V::LireOptions(&autre));
  EXPECT_TRUE(V::ImprimerTout);
}

TEST(VclPrevi, OldSettingsFilesFromVersionNine) {
  struct Cas {
    const char* nom;
    std::uint32_t version;
    std::string octets;
    bool lu, tout, double_;
    std::streamoff position;
  };
  const Cas cas[] = {
      {"version 9 holds the two bytes", 9, std::string("\0\x01", 2), true, false, true, 2},
      {"version 10 too", 10, std::string("\x01\0", 2), true, true, false, 2},
      {"version 8 holds none", 8, std::string("\0\0", 2), true, true, true, 0},
      {"a file cut short", 9, std::string("\0", 1), false, true, true, -1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    V::InitialiserOptions();
    std::istringstream flux(c.octets);
    EXPECT_EQ(V::LireOptionsAncienFormat(flux, Version::Creer("ZEM", c.version, 0, 0, 0)), c.lu);
    EXPECT_EQ(V::ImprimerTout, c.tout);
    EXPECT_EQ(V::DoublerParMail, c.double_);
    EXPECT_EQ(static_cast<std::streamoff>(flux.tellg()), c.position);
  }
}

}  // namespace
}  // namespace zem::tests
