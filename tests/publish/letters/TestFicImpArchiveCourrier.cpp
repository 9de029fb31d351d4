// The print of the letters sent, read from the page's recording: the
// columns each kind and level prints, the class totals spanning all but the
// count and the student totals from the name, the class column of the
// letter rows open between two sides and closed after the last row, a
// deleted template in red italics, and the period named or dated.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "PublipostageDeTest.h"
#include "framework/DateHeure.h"
#include "framework/Traduction.h"
#include "model/relations/WinCourrierEnvoye.h"
#include "model/relations/WinLettreType.h"
#include "print/framework/VclQrReport.h"
#include "publish/letters/WinAffArchiveCourrier.h"
#include "publish/letters/ecrans/FicAffArchiveCourrier.h"
#include "publish/letters/ecrans/FicImpArchiveCourrier.h"

namespace zem::tests {
namespace {

namespace A = WinAffArchiveCourrier;
namespace CE = WinCourrierEnvoye;
namespace I = FicImpArchiveCourrier;

// One operation of the recording: its kind, rectangle and the rest.
struct Operation {
  std::string genre;
  double x = 0, y = 0, l = 0, h = 0;
  std::string reste;
};

std::vector<Operation> Operations(const std::string& enregistrement) {
  std::vector<Operation> ops;
  std::istringstream flux(enregistrement);
  for (std::string ligne; std::getline(flux, ligne);) {
    std::istringstream l(ligne);
    Operation o;
    l >> o.genre >> o.x >> o.y >> o.l >> o.h;
    std::getline(l, o.reste);
    if (!o.reste.empty() && o.reste[0] == ' ') o.reste.erase(0, 1);
    ops.push_back(o);
  }
  return ops;
}

// The texts written, without their format, font and colour.
std::string Texte(const Operation& o) {
  std::istringstream l(o.reste);
  std::string format, police, couleur, texte;
  l >> format >> police >> couleur;
  std::getline(l, texte);
  return texte.empty() ? texte : texte.substr(1);
}

class ImpressionArchive : public PublipostageDeTest {
 protected:
  void SetUp() override {
    PublipostageDeTest::SetUp();
    A::Initialiser();
    FicAffArchiveCourrier::Initialiser();
    I::Initialiser();
    WinLettreType::ParcourirLettresType(0, [this] {
      modele_ = WinLettreType::Unite().NumeroCourant();
      return true;
    });
    c0_ = WinClasse::Unite().Vue().Si(classes_[0])->Nom.str();
    const std::uint32_t ana = Eleve("Abel", "Ana", classes_[0]);
    const std::uint32_t leo = Eleve("Abel", "Léo", classes_[0]);
    const std::uint32_t tom = Eleve("Petit", "Tom", classes_[1]);
    Lettre(CE::GenreEleve, ana, 0.4, modele_);
    Lettre(CE::GenreEleve, ana, 0.5, 0);
    Lettre(CE::GenreEleve, leo, 0.6, modele_);
    Lettre(CE::GenreEleve, tom, 0.3, modele_);
    Lettre(CE::GenreProfesseur, profs_[0], 0.3, modele_);
  }
  void TearDown() override {
    A::DetruireTableArchive();
    PublipostageDeTest::TearDown();
  }
  void Lettre(std::uint8_t genre, std::uint32_t qui, double heure, std::uint32_t modele) {
    ASSERT_TRUE(CE::CreerCourrierEnvoye(genre, CE::CategorieConseil, qui, jour_ + heure, "",
                                        "00000001.ACO", modele));
  }
  // The first page of the print of a kind at a level.
  std::vector<Operation> Page(std::uint8_t genre, std::uint32_t niveau, std::string periode = {}) {
    A::RemplirTableArchive(genre, jour_, jour_);
    A::AppliquerNiveau(niveau);
    TInfosImpressionArchive infos;
    infos.Genre = genre;
    infos.Niveau = niveau;
    infos.NombreLignes = A::NombreVisibles();
    infos.Debut = jour_;
    infos.Fin = jour_ + 6;
    infos.Periode = std::move(periode);
    TQRVCLReport report;
    const int n = I::PreparerLignes(report, infos);
    EXPECT_EQ(n, static_cast<int>(infos.NombreLignes));
    if (n <= 0 || !report.Preparer(static_cast<std::uint32_t>(n))) return {};
    return Operations(report.EnregistrementPage(1));
  }
  // The titles of the columns, left to right, with their left and width.
  static std::vector<Operation> Titres(const std::vector<Operation>& ops) {
    std::vector<Operation> t;
    for (std::size_t i = 0; i + 1 < ops.size(); ++i)
      if (ops[i].genre == "fond" && ops[i].reste == "#c0c0c0" && ops[i + 1].genre == "texte")
        t.push_back(ops[i + 1]);
    return t;
  }
  static std::vector<std::string> Noms(const std::vector<Operation>& titres) {
    std::vector<std::string> n;
    for (const Operation& o : titres) n.push_back(Texte(o));
    return n;
  }
  // The background filled behind a text.
  static const Operation* FondDe(const std::vector<Operation>& ops, const std::string& texte) {
    for (std::size_t i = 1; i < ops.size(); ++i)
      if (ops[i].genre == "texte" && Texte(ops[i]) == texte && ops[i - 1].genre == "fond")
        return &ops[i - 1];
    return nullptr;
  }
  const TDateTime jour_ = EncodeDate(2025, 11, 3);
  std::uint32_t modele_ = 0;
  std::string c0_;
};

using Traduction::Traduire;

TEST_F(ImpressionArchive, TheColumnsFollowTheKindAndTheLevel) {
  const std::string classe = Traduire("FicAffArchiveCourrierClasse"),
                    eleve = Traduire("FicAffArchiveCourrierEleve"),
                    date = Traduire("FicAffArchiveCourrierDate"),
                    modele = Traduire("FicAffArchiveCourrierNomModele"),
                    categorie = Traduire("FicAffArchiveCourrierCategorie"),
                    cumul = Traduire("FicAffArchiveCourrierCumul");
  EXPECT_EQ(Noms(Titres(Page(CE::GenreEleve, 0))),
            (std::vector<std::string>{classe, eleve, date, modele, categorie}));
  EXPECT_EQ(Noms(Titres(Page(CE::GenreEleve, 1))),
            (std::vector<std::string>{classe, eleve, date, modele, categorie, cumul}));
  EXPECT_EQ(Noms(Titres(Page(CE::GenreProfesseur, 0))),
            (std::vector<std::string>{Traduire("WinConstProfesseurs"), date, modele, categorie}));
}

TEST_F(ImpressionArchive, ClassTotalsSpanAllButTheCountAndStudentTotalsFromTheName) {
  const std::vector<Operation> ops = Page(CE::GenreEleve, 2);
  const std::vector<Operation> t = Titres(ops);
  ASSERT_EQ(t.size(), 6u);
  const Operation* classe = FondDe(ops, c0_);
  ASSERT_NE(classe, nullptr);
  EXPECT_NEAR(classe->x, t[0].x, 1);
  EXPECT_NEAR(classe->x + classe->l, t[5].x, 1);
  const Operation* ana = FondDe(ops, "Abel Ana");
  ASSERT_NE(ana, nullptr);
  EXPECT_NEAR(ana->x, t[1].x, 1);
  EXPECT_NEAR(ana->x + ana->l, t[5].x, 1);
  // No letter row at level 2: no date is printed; the counts are.
  EXPECT_EQ(FondDe(ops, "03/11/2025"), nullptr);
  EXPECT_NE(FondDe(ops, "3"), nullptr);
}

TEST_F(ImpressionArchive, LetterRowsLeaveTheClassOpenAndCloseItAfterTheLastRow) {
  const std::vector<Operation> ops = Page(CE::GenreEleve, 3);
  const std::vector<Operation> t = Titres(ops);
  ASSERT_EQ(t.size(), 6u);
  // The class column's sides on the four letter rows: left and right, the
  // last one closed at its bottom.
  std::vector<std::string> cotes;
  for (const Operation& o : ops)
    if (o.genre == "bord" && std::abs(o.x - t[0].x) < 1 && std::abs(o.l - t[0].l) < 1 &&
        o.reste != "15")
      cotes.push_back(o.reste);
  EXPECT_EQ(cotes, (std::vector<std::string>{"5", "5", "5", "7"}));
  // The letter whose template was deleted: its name in red italics.
  int rouges = 0;
  for (const Operation& o : ops)
    if (o.genre == "texte" && o.reste.find("ni #ff0000") != std::string::npos &&
        Texte(o) == Traduire("WinAffArchiveCourrierLettreTypeSupprimee"))
      ++rouges;
  EXPECT_EQ(rouges, 1);
}

TEST_F(ImpressionArchive, TheHeadingNamesTheKindAndThePeriod) {
  const auto entete = [](const std::vector<Operation>& ops) {
    std::vector<std::string> textes;
    for (const Operation& o : ops)
      if (o.genre == "texte" && o.reste.rfind("33 g", 0) != 0) textes.push_back(Texte(o));
    return textes;
  };
  const auto contient = [](const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  };
  const std::vector<std::string> dates = entete(Page(CE::GenreProfesseur, 0));
  EXPECT_TRUE(contient(
      dates, Traduire("FicImpArchiveCourrierEnTete") + " " + Traduire("WinWebProfesseurs")));
  EXPECT_TRUE(contient(dates, Traduire("WinConstPeriode") + " : " + Traduire("WinConstDu") +
                                  " 03/11/2025 " + Traduire("WinConstAu") + " 09/11/2025"));
  const std::vector<std::string> nommee = entete(Page(CE::GenreEleve, 0, "Novembre 2025"));
  EXPECT_TRUE(contient(nommee, Traduire("WinConstPeriode") + " : Novembre 2025"));
}

}  // namespace
}  // namespace zem::tests
