// In-place entry of texts, numbers and durations: the keys that end an
// entry, an entry ended from outside, the refusal of a second entry, errors,
// and the typing rules that keep a duration's form.

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QWidget>

#include <stdexcept>
#include <string>
#include <vector>

#include "XeEvenements.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/SaisieDureeChamp.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/controls/graphpan.h"
#include "framework/noyau/Noyau.h"

namespace zem {
namespace {

using namespace tests;

// Runs real text, number and duration entries over a small window and checks what the entry call
// gives back. The helpers register an action through PendantSaisie, then call the entry function,
// which comes back only once that action has ended the entry. Values go in and come out through
// the same argument, so a cancelled or refused entry must leave it as it was. Saisies and
// SaisieDuree keep the open field as shared state, so a case has to leave it closed for the next
// one. The typing rules of durations are checked on TEditionDuree alone, without a widget.
bool TexteOuvert() {
  const TChampsSaisieSimple* c = Saisies::ChampSimpleOuvert();
  return c && c->isVisible();
}

struct ResultatSaisie {
  bool Valide = false;
  std::string Texte;
  TypeToucheDeValidation Touche = tvAucune;
};

// A text entry over a window, the action run on the open field.
ResultatSaisie SaisirTexteEssai(const std::string& initial, bool RefuserVide,
                                Saisies::TProcTouche proc,
                                std::function<void(TChampsSaisieSimple&)> action) {
  QWidget fenetre;
  fenetre.resize(200, 60);
  fenetre.show();
  // Registered before SaisirTexte, because that call does not come back until the entry is over.
  // TexteOuvert is the condition that the field is there, which the dereference in the action
  // relies on.
  PendantSaisie([action] { action(*Saisies::ChampSimpleOuvert()); }, TexteOuvert);
  ResultatSaisie r;
  r.Texte = initial;
  // A value that no case expects: a row that ends with tvAucune thus proves that SaisirTexte wrote
  // the key, rather than leaving the caller's value alone.
  r.Touche = tvFlecheBas;
  r.Valide = Saisies::SaisirTexte(&fenetre, Saisies::stChaine, QRect(10, 10, 100, 22), 20, false,
                                  RefuserVide, true, std::move(proc), r.Touche, r.Texte);
  return r;
}

// Each row starts from "départ" and gives the three results expected: validity, text and ending
// key. Where the entry is not validated, the text must still be "départ", whatever was typed or
// cleared in the field.
TEST(Saisies, KeysThatEndATextEntry) {
  using Saisies::ToucheValidationRetour;
  using Saisies::ToucheValidationRetourTab;
  struct Cas {
    const char* nom;
    bool refuserVide;
    Saisies::TProcTouche proc;
    std::function<void(TChampsSaisieSimple&)> action;
    bool valide;
    std::string texte;
    TypeToucheDeValidation touche;
  } cas[] = {
      {"Enter", false, nullptr,
       [](TChampsSaisieSimple& c) {
         // With "départ" selected, the typing replaces it. The spaces around the word are cut on
         // validation: " abc  " comes back as "abc".
         c.selectAll();
         TaperTexte(&c, " abc  ");
         Taper(&c, Qt::Key_Return, Qt::NoModifier, "\r");
       },
       true, "abc", tvRetour},
      {"Esc", false, nullptr,
       [](TChampsSaisieSimple& c) {
         TaperTexte(&c, "abc");
         Taper(&c, Qt::Key_Escape);
       },
       false, "départ", tvAucune},
      {"Tab with Enter and Tab", false, ToucheValidationRetourTab,
       [](TChampsSaisieSimple& c) { Taper(&c, Qt::Key_Tab); }, true, "départ", tvTabulationAvant},
      {"Tab with Enter alone moves nothing", false, ToucheValidationRetour,
       [](TChampsSaisieSimple& c) {
         // ToucheValidationRetour does not take Tab as an ending key, so the entry stays open and
         // the Enter below is what ends it.
         Taper(&c, Qt::Key_Tab);
         EXPECT_EQ(Saisies::EtatSaisie(), 0);
         // A window that the platform has not activated cannot give its field the focus, so the
         // focus is required only when the window is active.
         EXPECT_TRUE(c.hasFocus() || !c.window()->isActiveWindow());
         Taper(&c, Qt::Key_Return, Qt::NoModifier, "\r");
       },
       true, "départ", tvRetour},
      {"an empty text refused: Enter does nothing", true, nullptr,
       [](TChampsSaisieSimple& c) {
         // With an empty text refused, Enter leaves the state at 0 and the field open. Esc is then
         // needed to end the entry, or SaisirTexte would not return.
         c.clear();
         Taper(&c, Qt::Key_Return, Qt::NoModifier, "\r");
         EXPECT_EQ(Saisies::EtatSaisie(), 0);
         Taper(&c, Qt::Key_Escape);
       },
       false, "départ", tvAucune},
      {"ended from outside: validated", false, nullptr,
       [](TChampsSaisieSimple& c) {
         // The trailing space is cut here too, as with Enter. No key ended the entry, hence
         // tvAucune with a valid result.
         c.setText("xyz ");
         // False asks for validation; the next row passes true, which cancels and gives "départ"
         // back.
         EXPECT_TRUE(Saisies::TerminerSaisieEnCours(false));
       },
       true, "xyz", tvAucune},
      {"ended from outside, cancelling", false, nullptr,
       [](TChampsSaisieSimple&) { Saisies::TerminerSaisieEnCours(true); }, false, "départ",
       tvAucune},
      {"a press on a list: an empty refused text cancels", true, nullptr,
       [](TChampsSaisieSimple& c) {
         // Enter on the same empty text keeps the field open, but this call has to close it, so
         // the refusal becomes a cancellation.
         c.clear();
         EXPECT_TRUE(Saisies::TerminerChampAffiche());
       },
       false, "départ", tvAucune},
  };
  for (const Cas& c : cas) {
    const ResultatSaisie r = SaisirTexteEssai("départ", c.refuserVide, c.proc, c.action);
    EXPECT_EQ(r.Valide, c.valide) << c.nom;
    EXPECT_EQ(r.Texte, c.texte) << c.nom;
    EXPECT_EQ(r.Touche, c.touche) << c.nom;
    // A field left open would make the next case's SaisirTexte count as a second entry and be
    // refused.
    EXPECT_EQ(Saisies::ChampSimpleOuvert(), nullptr) << c.nom;
    EXPECT_FALSE(Saisies::SaisieEnCours()) << c.nom;
  }
}

TEST(Saisies, ASecondEntryValidatesTheFirstAndOpensNothing) {
  // Both start with values that show whether the call did its part: seconde fails the test if it
  // stays true, and "rien" must survive the refused call.
  bool seconde = true;
  std::string texteSeconde = "rien";
  const ResultatSaisie r = SaisirTexteEssai("premier", false, nullptr, [&](TChampsSaisieSimple& c) {
    TypeToucheDeValidation t;
    // Called from inside the first entry's action. Nothing is typed in the first field, so this
    // call alone ends it, with "premier" validated unchanged.
    seconde = Saisies::SaisirTexte(c.parentWidget(), Saisies::stChaine, QRect(0, 0, 50, 20), 10,
                                   false, false, false, nullptr, t, texteSeconde);
  });
  EXPECT_FALSE(seconde);
  EXPECT_EQ(texteSeconde, "rien");
  EXPECT_TRUE(r.Valide);
  EXPECT_EQ(r.Texte, "premier");
}

TEST(Saisies, AnErrorWhileOpenGivesNoValue) {
  // The display the application object installs: the exception's message.
  Noyau::DefinirAffichageException([](std::exception_ptr e) {
    try {
      // An exception_ptr gives access to its message only by being rethrown and caught.
      std::rethrow_exception(e);
    } catch (const std::exception& x) {
      VclDialogue::AfficherMessage(true, x.what(), "", gmInformation, {mdbOk});
    }
  });
  ReponsesScriptees reponses;
  // Prepared before the entry starts, since the message comes up while SaisirTexte is still
  // running.
  reponses.Repondre(mrOk);
  const ResultatSaisie r = SaisirTexteEssai("texte", false, nullptr, [](TChampsSaisieSimple&) {
    // No key is typed: the error handed to GererException is what ends the entry.
    Noyau::GererException(std::make_exception_ptr(std::runtime_error("Valeur incorrecte")));
  });
  EXPECT_FALSE(r.Valide);
  // The state is still readable after the entry has closed. It is tested as a bit mask, so other
  // bits do not matter.
  EXPECT_TRUE(Saisies::EtatSaisie() & Saisies::esErreur);
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);  // shown the usual way
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, "Valeur incorrecte");
}

TEST(Saisies, Numbers) {
  // The mask filters the characters one by one. With "999", the "4" of "1234" finds no room and
  // "123" remains; the comma of "1,5" is dropped to leave "15", while "#.##" lets it through.
  struct Cas {
    const char* nom;
    std::string masque;
    bool negatif;
    const char* frappe;
    std::string attendu;
  } cas[] = {
      {"digits within the mask", "999", false, "1234", "123"},
      {"minus refused", "999", false, "-12", "12"},
      {"minus accepted", "999", true, "-12", "-12"},
      {"a decimal mark with a decimal mask", "#.##", false, "1,5", "1,5"},
      {"no decimal mark without", "999", false, "1,5", "15"},
      {"letters dropped", "999", false, "4a2", "42"},
  };
  for (const Cas& c : cas) {
    QWidget fenetre;
    fenetre.show();
    PendantSaisie(
        [&c] {
          TChampsSaisieNumerique* champ = Saisies::ChampNumeriqueOuvert();
          // The first accepted character has to replace the "7"; without the selection, "4a2"
          // would give "742" instead of "42".
          EXPECT_EQ(champ->selectedText(), "7");  // the whole text selected
          TaperTexte(champ, c.frappe);
          Taper(champ, Qt::Key_Return, Qt::NoModifier, "\r");
        },
        [] { return Saisies::ChampNumeriqueOuvert() != nullptr; });
    std::string texte = "7";
    TypeToucheDeValidation t;
    EXPECT_TRUE(Saisies::SaisirNombre(&fenetre, Saisies::stReel, QRect(0, 0, 60, 20), c.masque,
                                      false, true, false, nullptr, t, texte, c.negatif))
        << c.nom;
    EXPECT_EQ(texte, c.attendu) << c.nom;
  }
}

TEST(Saisies, NumberWithSpinner) {
  QWidget fenetre;
  fenetre.show();
  PendantSaisie(
      [] {
        TChampsSaisieNumerique* champ = Saisies::ChampNumeriqueOuvert();
        ASSERT_NE(champ->Spinner, nullptr);
        EXPECT_TRUE(champ->Spinner->isVisible());
        // The spinner stands at the right of the field, over the rectangle's end.
        EXPECT_EQ(champ->geometry().right() + 1, champ->Spinner->geometry().left());
        // The step changes the field's text from "41" to "42", and Enter then validates it like
        // typed digits.
        champ->Spinner->Avancer(1);
        Taper(champ, Qt::Key_Return, Qt::NoModifier, "\r");
      },
      [] { return Saisies::ChampNumeriqueOuvert() != nullptr; });
  std::string texte = "41";
  TypeToucheDeValidation t;
  // The argument after the mask asks for the spinner; the Numbers test passes false there.
  EXPECT_TRUE(Saisies::SaisirNombre(&fenetre, Saisies::stEntier, QRect(0, 0, 60, 21), "999", true,
                                    true, false, nullptr, t, texte, false));
  EXPECT_EQ(texte, "42");
}

// ---------------------------------------------------------------------------
// Durations

TEditionDuree EditionDuree(const char* texte, int curseur, int debutSelection = 0, int longueur = 0,
                           bool decimal = true, bool signe = false) {
  // Puts the editor directly in a given state. The caret counts the characters before it: 2 in
  // "12,50" stands just before the comma.
  TEditionDuree e;
  e.Texte = texte;
  e.Curseur = curseur;
  e.DebutSelection = debutSelection;
  e.LongueurSelection = longueur;
  e.Decimal = decimal;
  e.SigneAccepte = signe;
  // Two hour digits are the limit for both signs here, which is what makes "12,50" full: typing 3
  // after the 2 pushes the 1 out and gives "23,50".
  e.LongueurNegative = 2;
  e.LongueurPositive = 2;
  return e;
}

TEST(SaisieDuree, TypingKeepsTheForm) {
  // Whatever the key, the text keeps an hour digit, its separator and two digits after it.
  // Deleting the 5 of "1,57" moves the 7 left and fills with 0, giving "1,70"; a 7 as first digit
  // of the minutes would make 70 and is dropped.
  struct Cas {
    const char* nom;
    TEditionDuree avant;
    const char* touches;  // '\b' Backspace, '\x7f' Delete
    std::string texte;
    // Checked beside the text because some keys only move the caret: Delete before the comma of
    // "12,50" takes it from 2 to 3 and removes nothing.
    int curseur;
  } cas[] = {
      {"Backspace on a selected hour digit", EditionDuree("12,50", 2, 1, 1), "\b", "1,50", 1},
      {"Backspace after the separator moves the caret", EditionDuree("12,50", 3), "\b", "12,50", 2},
      {"Delete before the separator moves the caret", EditionDuree("12,50", 2), "\x7f", "12,50", 3},
      {"Delete of a decimal pulls the next one", EditionDuree("1,57", 2), "\x7f", "1,70", 2},
      {"the last hour digit becomes 0", EditionDuree("5,00", 1), "\b", "0,00", 0},
      {"Backspace at the start does nothing", EditionDuree("5,00", 0), "\b", "5,00", 0},
      {"a lone 0 is replaced", EditionDuree("0,00", 0), "5", "5,00", 1},
      {"full hours: the caret jumps the separator", EditionDuree("5,00", 1), "3", "53,00", 3},
      {"full hours shift left", EditionDuree("12,50", 2), "3", "23,50", 3},
      {"a decimal is overwritten", EditionDuree("1,50", 2), "7", "1,70", 3},
      {"nothing after the last digit", EditionDuree("1,50", 4), "1", "1,50", 4},
      {"a separator jumps to the decimals", EditionDuree("12,50", 0), ".", "12,50", 3},
      {"minutes below 60", EditionDuree("1h30", 2, 0, 0, false), "7", "1h30", 2},
      {"h jumps to the minutes", EditionDuree("1h30", 0, 0, 0, false), "h", "1h30", 2},
      {"a sign refused", EditionDuree("1,50", 1), "-", "1,50", 1},
      {"minus changes the sign", EditionDuree("1,50", 3, 0, 0, true, true), "-", "-1,50", 2},
      {"twice minus", EditionDuree("1,50", 3, 0, 0, true, true), "--", "1,50", 1},
      {"plus makes it positive", EditionDuree("-1,50", 0, 0, 0, true, true), "+", "1,50", 1},
      {"a key replaces the selection", EditionDuree("1,50", 0, 0, 4), "2,5", "2,50", 3},
      {"a dropped key still deletes the selection", EditionDuree("12,50", 0, 1, 1), "x", "1,50", 1},
  };
  for (Cas& c : cas) {
    TEditionDuree e = c.avant;
    for (const char* t = c.touches; *t; ++t) {
      // Delete has no character in Frapper and goes through Effacer(false), while Backspace is
      // typed as '\b'. The keys act in turn on the same state: "--" first gives "-1,50", then
      // "1,50" again with the caret after the hour.
      if (*t == '\x7f')
        e.Effacer(false);
      else
        e.Frapper(*t);
    }
    EXPECT_EQ(e.Texte, c.texte) << c.nom;
    EXPECT_EQ(e.Curseur, c.curseur) << c.nom;
  }
}

TEST(SaisieDuree, PastingTypesEachCharacter) {
  // The whole text is selected, so the pasted 2 replaces it. The h then jumps to the minutes,
  // where 4 and 5 overwrite the digits.
  TEditionDuree e = EditionDuree("1h30", 0, 0, 4, false);
  e.Coller("2h45");
  EXPECT_EQ(e.Texte, "2h45");
}

// The duration is in the unit of the call, minutes or hundredths of an hour, and keeps its initial
// value when the entry is not validated.
struct ResultatSaisieDuree {
  bool Valide;
  std::int32_t Duree;
};

ResultatSaisieDuree SaisirDureeEssai(std::int32_t duree, bool centiemes, bool decimal,
                                     std::int32_t min, std::int32_t max,
                                     std::function<void(TChampsSaisieDuree&)> action) {
  QWidget fenetre;
  fenetre.show();
  // The action needs the concrete field for its members, hence the cast; the condition below holds
  // only once a field exists.
  PendantSaisie([action] { action(*dynamic_cast<TChampsSaisieDuree*>(SaisieDuree::ChampDuree())); },
                [] { return SaisieDuree::ChampDuree() != nullptr; });
  ResultatSaisieDuree r{false, duree};
  r.Valide = SaisieDuree::SaisirDuree(&fenetre, QRect(0, 0, 80, 22), true, centiemes, decimal, 0,
                                      min, max, r.Duree);
  return r;
}

TEST(SaisieDuree, Entries) {
  auto taper = [](const char* frappe, int touche) {
    // Captured by value, because the returned action runs long after taper has returned.
    return [frappe, touche](TChampsSaisieDuree& c) {
      TaperTexte(&c, frappe);
      Taper(&c, touche, Qt::NoModifier, touche == Qt::Key_Return ? "\r" : "");
    };
  };
  struct Cas {
    const char* nom;
    std::int32_t duree;
    // The first flag sets the unit of the value, the second the form of the text, and they are
    // independent. "2h15" is 135 in minutes but 225 in hundredths, as 15 minutes are a quarter of
    // an hour; "2,5" is completed to "2,50", or 150 minutes.
    bool centiemes, decimal;
    // Equal bounds turn the check off: with 0 and 0, the entry of 5 hours is accepted as 300.
    std::int32_t min, max;
    std::function<void(TChampsSaisieDuree&)> action;
    std::string texteInitial;
    bool valide;
    std::int32_t resultat;
  } cas[] = {
      {"minutes in hours and minutes", 90, false, false, 0, 600, taper("2h15", Qt::Key_Return),
       "1h30", true, 135},
      {"Tab validates too", 90, false, false, 0, 600, taper("3", Qt::Key_Tab), "1h30", true, 180},
      {"Esc", 90, false, false, 0, 600, taper("2", Qt::Key_Escape), "1h30", false, 90},
      {"centihours in decimal hours", 150, true, true, 0, 1000, taper("2,25", Qt::Key_Return),
       "1,50", true, 225},
      {"minutes shown in decimal hours", 90, false, true, 0, 600, taper("2,5", Qt::Key_Return),
       "1,50", true, 150},
      {"centihours shown in hours and minutes", 150, true, false, 0, 1000,
       taper("2h15", Qt::Key_Return), "1h30", true, 225},
      {"equal bounds: no check", 0, false, false, 0, 0, taper("5", Qt::Key_Return), "0h00", true,
       300},
  };
  for (const Cas& c : cas) {
    std::string initial;
    const ResultatSaisieDuree r = SaisirDureeEssai(c.duree, c.centiemes, c.decimal, c.min, c.max,
                                                   [&](TChampsSaisieDuree& champ) {
                                                     // Read before the action types anything, so that it
                                                     // shows how the initial value was formatted.
                                                     initial = DepuisQString(champ.text());
                                                     c.action(champ);
                                                   });
    EXPECT_EQ(initial, c.texteInitial) << c.nom;
    EXPECT_EQ(r.Valide, c.valide) << c.nom;
    EXPECT_EQ(r.Duree, c.resultat) << c.nom;
  }
}

TEST(SaisieDuree, OutOfBoundsRefusedOnce) {
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  const ResultatSaisieDuree r =
      SaisirDureeEssai(90, false, false, 30, 300, [](TChampsSaisieDuree& c) {
        // The 8 replaces the whole text and gives 8h00, or 480 minutes, above the maximum of 300.
        // The entry then ends without a value instead of staying open for a correction.
        TaperTexte(&c, "8");
        Taper(&c, Qt::Key_Return, Qt::NoModifier, "\r");
      });
  EXPECT_FALSE(r.Valide);
  EXPECT_EQ(r.Duree, 90);
  const auto messages = reponses.MessagesAffiches();
  ASSERT_EQ(messages.size(), 1u);
  // The bounds are written in the form of the field: 30 becomes 0h30 and 300 becomes 5h00. The
  // comparison is exact, including the two spaces before the first bound.
  EXPECT_EQ(messages[0].Texte, "La durée doit être comprise entre  0h30 et 5h00.");
  EXPECT_EQ(messages[0].Titre, "");
  EXPECT_EQ(messages[0].Genre, gmMessage);
}

TEST(SaisieDuree, OneFieldAtATimeAndTheLargestBound) {
  bool seconde = true;
  const ResultatSaisieDuree r =
      SaisirDureeEssai(60, false, false, 0, 40000000, [&](TChampsSaisieDuree& c) {
        // The bound of 40000000 asked for is brought down to this limit when the field opens.
        EXPECT_EQ(c.Max, 30000000);
        QWidget autre;
        std::int32_t d = 5;
        // Refused even over another window: d keeps its 5, and the first entry still counts as
        // running afterwards.
        seconde =
            SaisieDuree::SaisirDuree(&autre, QRect(0, 0, 50, 20), true, false, false, 0, 0, 100, d);
        EXPECT_EQ(d, 5);
        EXPECT_TRUE(Saisies::SaisieEnCours());
        // A duration entry obeys the same outside ending as a text one; false validates the
        // untouched 60.
        Saisies::TerminerSaisieEnCours(false);
      });
  EXPECT_FALSE(seconde);
  EXPECT_TRUE(r.Valide);
  EXPECT_EQ(r.Duree, 60);
  EXPECT_EQ(SaisieDuree::ChampDuree(), nullptr);
}

// The list an entry stands in takes the focus at any key that reaches it,
// which ends the entry: Shift, Ctrl, Alt or AltGr pressed on their own, as
// before a capital or an "@", must stay in the field.
class ParentPrenantLeFocus : public QWidget {
 public:
  // Qt hands a key event that a widget ignores on to its parent, so a key recorded here is one the
  // field let through.
  std::vector<int> Recues;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    Recues.push_back(e->key());
    // Does what the list does: taking the focus away from the field would end the entry.
    setFocus();
    e->accept();
  }
};

TEST(Saisies, AModifierPressedAloneStaysInTheField) {
  ParentPrenantLeFocus fenetre;
  fenetre.resize(200, 60);
  fenetre.show();
  PendantSaisie(
      [] {
        TChampsSaisieSimple& c = *Saisies::ChampSimpleOuvert();
        for (int k : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_AltGr, Qt::Key_Meta,
                      Qt::Key_CapsLock})
          Taper(&c, k);
        TaperTexte(&c, "A");
        Taper(&c, Qt::Key_Return, Qt::NoModifier, "\r");
      },
      TexteOuvert);
  std::string texte;
  TypeToucheDeValidation touche = tvAucune;
  EXPECT_TRUE(Saisies::SaisirTexte(&fenetre, Saisies::stChaine, QRect(10, 10, 100, 22), 20, false,
                                   false, true, nullptr, touche, texte));
  EXPECT_EQ(texte, "A");
  // An entry ended by a loss of focus would not report the Enter key, so this also shows that the
  // field stayed open until the end.
  EXPECT_EQ(touche, tvRetour);
  EXPECT_TRUE(fenetre.Recues.empty()) << "the field let a key through to its window";
}

}  // namespace
}  // namespace zem
