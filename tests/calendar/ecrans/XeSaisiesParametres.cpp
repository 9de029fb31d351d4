// The settings pages driven as a user does, with the mouse and the keys:
// a date typed in a date field, the half days of the week clicked on their
// grid, the times of the day typed in their list.

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>
#include <string>

#include <gtest/gtest.h>

#include "model/courses/WinRubri.h"
#include "FicheParametreDeTest.h"
#include "app/noyau/WinAffichage.h"
#include "calendar/ecrans/FicAnneeScolaire.h"
#include "calendar/ecrans/FicPeriodes.h"
#include "calendar/WinParametreEtablissementPeriodes.h"
#include "calendar/ecrans/FicParametreEtablissementHoraires.h"
#include "calendar/ecrans/FicParametreEtablissementMiJournee.h"
#include "model/relations/WinDemiP.h"
#include "framework/DateHeure.h"
#include "model/courses/LiensPeriodes.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "calendar/WinAffFrequence.h"
#include "model/relations/Horaires.h"
#include "model/relations/WinJourFerie.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPonderation.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "support/ApplicationEcrans.h"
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

void DoubleCliquer(QWidget* w, const QPoint& ici) {
  Cliquer(w, ici);
  QMouseEvent double_(QEvent::MouseButtonDblClick, QPointF(ici), QPointF(w->mapToGlobal(ici)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &double_);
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
    page->GrilleSaisieHoraire->item(c.Place, c.Colonne)->setText(VersQString(c.Tape));
    QCoreApplication::processEvents();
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

// The periods page with a quarterly calendar chosen in its type box.
TFichePeriodes* PageTrimestrielle(TFicheParametresPrincipale& fiche) {
  fiche.Initialiser(FicParametre::Groupes());
  if (!fiche.ActiverOnglet("ETAB", "PERIODES")) return nullptr;
  auto* page = dynamic_cast<TFichePeriodes*>(fiche.Page());
  if (!page) return nullptr;
  page->BtnPremierCalendrier->click();
  QComboBox* type = page->Calendriers[0].ComboCalendrier;
  const int trimestriel = type->findData(WinCalendrier::ModeleTrimestriel);
  type->setCurrentIndex(trimestriel);
  type->activated(trimestriel);
  return page;
}

std::uint32_t PeriodeDeLaLigne(const QTableWidget* liste, int ligne) {
  return static_cast<std::uint32_t>(
      liste->item(ligne, TFichePeriodes::ColNom)->data(TFichePeriodes::RolePeriode).toULongLong());
}

TEST_F(XeFicParametre, LAbreviationLaCouleurEtLAlternanceDUnePeriodeSeModifientDansLaListe) {
  using P = TFichePeriodes;
  TFicheParametresPrincipale fiche;
  P* page = PageTrimestrielle(fiche);
  ASSERT_NE(page, nullptr);
  fiche.resize(900, 700);
  QTableWidget* liste = page->Calendriers[0].ListePeriodesCalendrier;
  ASSERT_EQ(liste->rowCount(), 3);
  const std::uint32_t calendrier = P::Calendrier(1);
  const std::uint32_t premiere = PeriodeDeLaLigne(liste, 0);
  EXPECT_EQ(DepuisQString(liste->item(0, P::ColAbreviation)->text()), "T1");

  // The abbreviation typed in its cell: trimmed, two characters at most.
  struct CasAbreviation {
    const char* Tape;
    const char* Gardee;
  };
  for (const CasAbreviation& c : {CasAbreviation{" R1 ", "R1"}, CasAbreviation{"ABC", "AB"}}) {
    liste->item(0, P::ColAbreviation)->setText(VersQString(c.Tape));
    QCoreApplication::processEvents();
    EXPECT_EQ(WinPeriode::Unite().Valeur(premiere, &TPeriode::Abreviation), c.Gardee);
    EXPECT_EQ(DepuisQString(liste->item(0, P::ColAbreviation)->text()), c.Gardee);
  }

  // The colour: a double click on its cell, a colour chosen in the dialog.
  const QColor choisie(0x12, 0x34, 0x56);
  SurFenetreModale([&](QWidget* f) {
    auto* dialogue = qobject_cast<QColorDialog*>(f);
    ASSERT_NE(dialogue, nullptr);
    dialogue->setCurrentColor(choisie);
    dialogue->accept();
  });
  DoubleCliquer(liste->viewport(), liste->visualItemRect(liste->item(0, P::ColCouleur)).center());
  EXPECT_EQ(WinPeriode::Unite().Valeur(premiere, &TPeriode::Couleur), 0x563412u);
  EXPECT_EQ(liste->item(0, P::ColCouleur)->background().color(), choisie);

  // The alternation picked in the cell's list of alternations.
  const std::uint32_t avant = WinPeriode::AlternanceDeLaPeriode(premiere, calendrier);
  EXPECT_EQ(DepuisQString(liste->item(0, P::ColAlternance)->text()).substr(0, 2), "T1");
  liste->editItem(liste->item(0, P::ColAlternance));
  auto* choix = liste->viewport()->findChild<QComboBox*>(QStringLiteral("ComboAlternance"));
  ASSERT_NE(choix, nullptr);
  int autre = -1;
  for (int i = 0; i < choix->count(); ++i)
    if (DepuisQString(choix->itemText(i)).starts_with("T2")) autre = i;
  ASSERT_GE(autre, 0);
  choix->setCurrentIndex(autre);
  ASSERT_TRUE(FicParametre::TerminerSaisieEnPlace(page, false));
  QCoreApplication::processEvents();
  const std::uint32_t t2 = static_cast<std::uint32_t>(choix->itemData(autre).toULongLong());
  EXPECT_NE(t2, avant);
  EXPECT_EQ(WinPeriode::AlternanceDeLaPeriode(premiere, calendrier), t2);
  EXPECT_EQ(DepuisQString(liste->item(0, P::ColAlternance)->text()).substr(0, 2), "T2");

  // A closed period keeps its abbreviation and alternation.
  liste->item(0, P::ColCloture)->setCheckState(Qt::Checked);
  QCoreApplication::processEvents();
  ASSERT_TRUE(WinPeriode::EstPeriodeCloturee(premiere));
  EXPECT_FALSE(liste->item(0, P::ColAbreviation)->flags() & Qt::ItemIsEditable);
  EXPECT_FALSE(liste->item(0, P::ColAlternance)->flags() & Qt::ItemIsEditable);
  EXPECT_FALSE(WinParametreEtablissementPeriodes::ModifierAbreviationPeriode(premiere, "ZZ"));
}

TEST_F(XeFicParametre, OuiALExtractionDesCoursNonAnnuelsLesExtraitEtLesSelectionne) {
  using P = TFichePeriodes;
  TFicheParametresPrincipale fiche;
  P* page = PageTrimestrielle(fiche);
  ASSERT_NE(page, nullptr);
  const std::uint32_t calendrier = P::Calendrier(1);
  ASSERT_NE(calendrier, 0u);
  // Two teaching courses of the calendar, neither extracted: one over the
  // whole year, one over the first quarter only.
  ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Mathématiques"));
  const std::uint32_t matiere = WinMatiere::Unite().NumeroCourant();
  const std::uint32_t trimestre = PeriodeDeLaLigne(page->Calendriers[0].ListePeriodesCalendrier, 0);
  const auto cours = [&](const TypeDomaineHebdomadaire& semaines) {
    EXPECT_TRUE(WinCours::CreerCours(WinCours::Enseignement, matiere,
                                     WinPonderation::NumeroPonderationParDefaut()));
    const std::uint32_t n = WinCours::Unite().NumeroCourant();
    TCours& c = *WinCours::Unite().Tampon();
    c.Calendrier = calendrier;
    c.DomainePotentiel = semaines;
    c.EstExtrait = false;
    EXPECT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    return n;
  };
  const std::uint32_t annuel = cours(WinPeriode::AnneeComplete);
  const std::uint32_t partiel = cours(WinPeriode::DomaineDeLaPeriode(trimestre));
  // The main window shows the first quarter.
  WinDomaine::PeriodeSelectionnee = trimestre;
  WinDomaine::SemainesSelectionnees = WinPeriode::DomaineDeLaPeriode(trimestre);
  WinRubri::ReinitialiserSelection(WinRubri::SelectionCourante());

  reponses_.Repondre(mrYes);
  page->Calendriers[0].BtnSupprimerCalendrier->click();
  ASSERT_EQ(reponses_.Messages().size(), 1u);
  EXPECT_NE(reponses_.Messages().back().Texte.find("extraire les cours"), std::string::npos);
  // Nothing deleted; the course that is not annual extracted, over the year.
  EXPECT_TRUE(WinCalendrier::ExisteCalendrier(calendrier));
  ASSERT_TRUE(WinCours::AllerAuCours(partiel));
  EXPECT_TRUE(WinCours::Unite().Tampon()->EstExtrait);
  ASSERT_TRUE(WinCours::AllerAuCours(annuel));
  EXPECT_FALSE(WinCours::Unite().Tampon()->EstExtrait);
  EXPECT_EQ(WinDomaine::PeriodeSelectionnee, WinPeriode::NumeroPeriodeAnneeComplete());
  EXPECT_TRUE(WinDomaine::SemainesSelectionnees == WinPeriode::AnneeComplete);
  // And selected in the course list.
  const TListeNumeros& choisis = WinRubri::SelectionCourante().Cours;
  EXPECT_EQ(std::vector<std::uint32_t>(choisis.Elements, choisis.Elements + choisis.Nombre),
            std::vector<std::uint32_t>{partiel});
  const TListeNumeros& selection = WinAffichage::InfosListe(7).Selection;
  ASSERT_EQ(selection.Nombre, 1u);
  EXPECT_EQ(selection.Valeur(1), partiel);

  // No: nothing is extracted.
  ASSERT_TRUE(WinCours::AllerAuCours(partiel));
  WinCours::Unite().Tampon()->EstExtrait = false;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  reponses_.Repondre(mrNo);
  page->Calendriers[0].BtnSupprimerCalendrier->click();
  ASSERT_TRUE(WinCours::AllerAuCours(partiel));
  EXPECT_FALSE(WinCours::Unite().Tampon()->EstExtrait);
}

TEST_F(XeFicParametre, LesSemainesAEtBEtLesTrimestresSontCeuxQueDonneLeCalendrier) {
  // The default weeks: A, B, A... from week 1 of the year.
  ASSERT_TRUE(WinAffFrequence::ReinitialiserQuinzaines(false));
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<TFicheAnneeScolaire>(fiche, "ETAB", "ANNEESCO");
  ASSERT_NE(page, nullptr);
  const auto genre = [&](int semaine) {
    return page->BtnSemaines[static_cast<std::size_t>(semaine - 1)]->text().right(1);
  };
  ASSERT_EQ(genre(1), QStringLiteral("A"));
  ASSERT_EQ(genre(2), QStringLiteral("B"));

  // The year started a week earlier: every week keeps its kind under its
  // new number, and the new first week goes on with the alternation
  // backwards, a week B.
  auto* ligne = page->EditDebutAnnee->findChild<QLineEdit*>();
  Cliquer(ligne, QPoint(4, ligne->height() / 2));
  Taper(page->EditDebutAnnee,
        DepuisQString(XebsSkinDateEdit::VersQDate(Infos().DateDebutAnnee - 7)
                          .toString(QStringLiteral("ddMMyyyy"))));
  PerdreFocus(page->EditDebutAnnee);
  page->BtnModifierDates->click();
  EXPECT_EQ(genre(1), QStringLiteral("B"));
  EXPECT_EQ(genre(2), QStringLiteral("A"));
  EXPECT_EQ(genre(3), QStringLiteral("B"));

  // A holiday week shows the kind it takes again once a school week, and
  // is no week to change.
  const TDateTime debut = Infos().DateDebutAnnee;
  ASSERT_TRUE(WinJourFerie::CreerJourFerie(debut + 7, debut + 13));
  WinAffFrequence::RecalculerSemainesFeriees(false, false);
  page->Actualiser();
  ASSERT_TRUE(Infos().SemainesFeriees.Contient(2));
  EXPECT_FALSE(Infos().SemainesQ1.Contient(2) || Infos().SemainesQ2.Contient(2));
  const QString avant = genre(2);
  EXPECT_EQ(avant, QStringLiteral("A"));
  page->BtnSemaines[1]->click();
  EXPECT_EQ(genre(2), avant);
  EXPECT_FALSE(Infos().SemainesQ1.Contient(2) || Infos().SemainesQ2.Contient(2));

  // The year cut in quarters: the first two hold 12 weeks out of holidays
  // each, the third the rest of the year.
  ASSERT_TRUE(fiche.ActiverOnglet("ETAB", "PERIODES"));
  auto* periodes = dynamic_cast<TFichePeriodes*>(fiche.Page());
  ASSERT_NE(periodes, nullptr);
  periodes->BtnPremierCalendrier->click();
  QComboBox* type = periodes->Calendriers[0].ComboCalendrier;
  const int trimestriel = type->findData(WinCalendrier::ModeleTrimestriel);
  type->setCurrentIndex(trimestriel);
  type->activated(trimestriel);
  QTableWidget* liste = periodes->Calendriers[0].ListePeriodesCalendrier;
  ASSERT_EQ(liste->rowCount(), 3);
  const int ouvrees = WinDomaine::NombreDeSemainesOuvrees(WinDomaine::SemainesAnneeScolaire());
  ASSERT_GT(ouvrees, 24);
  std::vector<int> semaines;
  for (int r = 0; r < 3; ++r) semaines.push_back(liste->item(r, TFichePeriodes::ColDuree)->text().toInt());
  EXPECT_EQ(semaines, (std::vector<int>{12, 12, ouvrees - 24}));
}

}  // namespace
}  // namespace zem::tests
