// The settings pages driven as a user does, with the mouse and the keys:
// a date typed in a date field, the half days of the week clicked on their
// grid, the times of the day typed in their list.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>
#include <string>

#include <gtest/gtest.h>

#include "FicheParametreDeTest.h"
#include "calendar/FicAnneeScolaire.h"
#include "calendar/FicParametreEtablissementHoraires.h"
#include "calendar/FicParametreEtablissementMiJournee.h"
#include "calendar/WinDemiP.h"
#include "framework/DateHeure.h"
#include "model/relations/Horaires.h"
#include "store/WinOuverture.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XebsSkinDateEdit.h"

namespace zem::tests {
namespace {

// Characters typed on the keyboard into a widget.
void Taper(QWidget* w, const std::string& texte) {
  for (const char c : texte) {
    const QString t(QLatin1Char{c});
    QKeyEvent appui(QEvent::KeyPress, 0, Qt::NoModifier, t);
    QApplication::sendEvent(w, &appui);
    QKeyEvent relache(QEvent::KeyRelease, 0, Qt::NoModifier, t);
    QApplication::sendEvent(w, &relache);
  }
}

void ToucheSeule(QWidget* w, int touche) {
  QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier);
  QApplication::sendEvent(w, &appui);
}

// A press and release of the left button at a point of a widget.
void Cliquer(QWidget* w, const QPoint& ici) {
  QMouseEvent appui(QEvent::MouseButtonPress, QPointF(ici), QPointF(w->mapToGlobal(ici)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &appui);
  QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(ici), QPointF(w->mapToGlobal(ici)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &relache);
}

void PerdreFocus(QWidget* w) {
  QFocusEvent sortie(QEvent::FocusOut, Qt::MouseFocusReason);
  QApplication::sendEvent(w, &sortie);
}

TEST_F(XeFicParametre, UneDateSeTapeOuDitPourquoiElleEstRefusee) {
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<TFicheAnneeScolaire>(fiche, "ETAB", "ANNEESCO");
  ASSERT_NE(page, nullptr);
  QDateEdit* champ = page->EditDebutAnnee;
  auto* ligne = champ->findChild<QLineEdit*>();
  ASSERT_NE(ligne, nullptr);
  const QDate ouverture = champ->date();
  struct Cas {
    const char* Tape;
    // Ended by Enter (a refusal keeps the window open; a date taken would
    // press the window's default button), else by the focus leaving.
    bool ParEntree;
    QDate Attendue;  // invalid: refused, the date held before stays
    const char* Raison;
  };
  const Cas cas[] = {
      // Typed over the date shown, from a click on its day.
      {"07092026", false, QDate(2026, 9, 7), nullptr},
      {"03/08/2027", false, QDate(2027, 8, 3), nullptr},
      // The day alone: the month and the year stay.
      {"15", false, QDate(2027, 8, 15), nullptr},
      {"31022026", true, QDate(), "n'est pas une date"},
      {"01013027", false, QDate(), "comprise entre le 01/01/1900 et le 31/12/2999"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Tape);
    const QDate avant = champ->date();
    const std::size_t messages = reponses_.Messages().size();
    Cliquer(ligne, QPoint(4, ligne->height() / 2));
    ASSERT_EQ(ligne->cursorPosition(), 0);
    Taper(champ, c.Tape);
    if (c.ParEntree)
      ToucheSeule(champ, Qt::Key_Return);
    else
      PerdreFocus(champ);
    if (c.Attendue.isValid()) {
      EXPECT_EQ(champ->date(), c.Attendue);
      EXPECT_EQ(reponses_.Messages().size(), messages);
    } else {
      EXPECT_EQ(champ->date(), avant);
      EXPECT_EQ(ligne->text(), avant.toString(QStringLiteral("dd/MM/yyyy")));
      ASSERT_EQ(reponses_.Messages().size(), messages + 1);
      const std::string& texte = reponses_.Messages().back().Texte;
      EXPECT_NE(texte.find(c.Raison), std::string::npos) << texte;
    }
  }
  EXPECT_NE(champ->date(), ouverture);
}

TEST_F(XeFicParametre, UnClicDansLaGrilleDesDemiJourneesFermeLaDemiJourneeDeSaColonne) {
  using P = TFicheParametreEtablissementMiJournee;
  WinDemiP::InitialiserDemiPension(Infos());
  const TParametresDemiPension& dp = Infos().DemiPension;
  for (const int jours : {5, 6}) {
    SCOPED_TRACE(jours);
    for (int i = 0; i < 7; ++i) Infos().JoursOuvres[i] = i < jours ? 1 : 0;
    Infos().JoursParSemaine = jours;
    TFicheParametresPrincipale fiche;
    auto* page = OuvrirPage<P>(fiche, "ETAB", "MIJOURNEE");
    ASSERT_NE(page, nullptr);
    fiche.resize(900, 700);
    QTableWidget* grille = page->GrilleFermeture;
    ASSERT_EQ(grille->columnCount(), jours);
    for (int colonne = 0; colonne < jours; ++colonne)
      for (int ligne = 0; ligne < grille->rowCount(); ++ligne) {
        SCOPED_TRACE(testing::Message() << "colonne " << colonne << " ligne " << ligne);
        if (ligne >= dp.DebutDemiPension && ligne < dp.FinDemiPension) continue;
        grille->scrollToItem(grille->item(ligne, colonne));
        const QRect cellule = grille->visualItemRect(grille->item(ligne, colonne));
        const TypeInfosBase avant = Infos();
        const bool fermee = page->CelluleFermee(colonne, ligne);
        Cliquer(grille->viewport(), cellule.center());
        // The half day of that row, on that column's day, and nothing else.
        const bool matin = ligne < dp.DebutDemiPension;
        for (int jour = 0; jour < 8; ++jour) {
          const auto j = static_cast<std::size_t>(jour);
          const bool change = jour == colonne;
          EXPECT_EQ(Infos().MatinsNonTravailles[j] != avant.MatinsNonTravailles[j],
                    change && matin)
              << jour;
          EXPECT_EQ(Infos().ApresMidisNonTravailles[j] != avant.ApresMidisNonTravailles[j],
                    change && !matin)
              << jour;
        }
        EXPECT_NE(page->CelluleFermee(colonne, ligne), fermee);
        // Clicked again, the half day is as it was.
        Cliquer(grille->viewport(), cellule.center());
        EXPECT_EQ(page->CelluleFermee(colonne, ligne), fermee);
      }
  }
}

TEST_F(XeFicParametre, UnHoraireQuiMettraitLaJourneeEnDesordreEstRefuseAvecUnMessage) {
  using P = TFicheParametreEtablissementHoraires;
  const auto& debuts = WinOuverture::DonneesBases[0].Horaires1;
  const auto& fins = WinOuverture::DonneesBases[0].Horaires2;
  const auto heure = [](const THorairePlace& h) { return h.Heure.str(); };
  const int pph = std::max(1, Infos().PlacesParJour / std::max(1, Infos().HeuresParJour));
  // The place that starts at 09h00 and the last place of the day.
  const int neuf = pph, derniere = Infos().PlacesParJour - 1;
  ASSERT_EQ(heure(debuts[static_cast<std::size_t>(neuf)]), "09h00");
  struct Cas {
    int Place, Colonne;
    bool Repercuter;
    const char* Tape;
    const char* Refus;  // null: taken
  };
  const std::string fin9 = heure(fins[static_cast<std::size_t>(neuf)]);
  const Cas cas[] = {
      // An end before its start, with or without the later times following.
      {neuf, P::ColFin, true, "08:30", "se terminerait à 08h30, avant son début"},
      {neuf, P::ColFin, false, "08:30", "se terminerait à 08h30, avant son début"},
      {neuf, P::ColFin, true, "09:00", "se terminerait à 09h00"},
      // A start before the end of the place before it.
      {neuf, P::ColDebut, false, "08:15", "chevaucherait la suivante, qui commencerait à 08h15"},
      // The day pushed past midnight.
      {derniere, P::ColDebut, true, "23:50", "avant son début"},
      // The whole day moved earlier: taken.
      {0, P::ColDebut, true, "07:30", nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Place << " " << c.Tape);
    TFicheParametresPrincipale fiche;
    auto* page = OuvrirPage<P>(fiche, "ETAB", "HORAIRES");
    ASSERT_NE(page, nullptr);
    if (page->CheckRepartir->isChecked() != c.Repercuter) page->CheckRepartir->click();
    const auto debutsAvant = debuts;
    const auto finsAvant = fins;
    const std::size_t messages = reponses_.Messages().size();
    WinFichier::ComposantBaseModifie = false;
    // What the list's editor writes into the cell once typed.
    page->GrilleSaisieHoraire->item(c.Place, c.Colonne)->setText(QString::fromLatin1(c.Tape));
    if (c.Refus) {
      ASSERT_EQ(reponses_.Messages().size(), messages + 1);
      const std::string& texte = reponses_.Messages().back().Texte;
      EXPECT_NE(texte.find(c.Refus), std::string::npos) << texte;
      for (std::size_t i = 0; i < debuts.size(); ++i) {
        EXPECT_EQ(heure(debuts[i]), heure(debutsAvant[i])) << i;
        EXPECT_EQ(heure(fins[i]), heure(finsAvant[i])) << i;
      }
      EXPECT_FALSE(WinFichier::ComposantBaseModifie);
      // The list shows the times kept.
      EXPECT_EQ(DepuisQString(page->GrilleSaisieHoraire->item(c.Place, c.Colonne)->text()),
                heure(c.Colonne == P::ColDebut ? debuts[static_cast<std::size_t>(c.Place)]
                                               : fins[static_cast<std::size_t>(c.Place)]));
    } else {
      EXPECT_EQ(reponses_.Messages().size(), messages);
      EXPECT_EQ(heure(debuts[0]), "07h30");
      // Every later time half an hour earlier.
      const auto minutes = [](const std::string& h) {
        return std::stoi(h.substr(0, 2)) * 60 + std::stoi(h.substr(3, 2));
      };
      EXPECT_EQ(minutes(heure(fins[static_cast<std::size_t>(neuf)])), minutes(fin9) - 30);
      EXPECT_TRUE(WinFichier::ComposantBaseModifie);
    }
  }
}

}  // namespace
}  // namespace zem::tests
