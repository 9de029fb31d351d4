/*
 * Asks the user for one number or duration in a small modal window and hands it back in the
 * caller's variable. SaisirNombre builds the window, Preparer sets it up for the kind of entry,
 * and the OK button or Enter sends the typed text through Valider to LireValeur. An accepted
 * reading closes the window with mrOk, and SaisirNombre then copies the value out; a refused one
 * leaves the window open. The option number ties it together: it picks the row of GenresSaisie and
 * the reading rules, and TexteValeur writes a value the way LireValeur reads it back.
 */
#include "ui/lists/FicSaisieNumerique.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

#include "framework/Exceptions.h"
#include "framework/Format.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/lists/WinPrApp.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace DSaisieNumerique {

using Traduction::Traduire;

// GenresSaisie and LireValeur name these keys as plain strings, so a key renamed here must be
// renamed there too. Key names can mislead: the one ending in DureeSaisieEffectif is a window
// caption, not a duration.
const Traduction::TTexte TextesSaisieNumerique[] = {
    {"FicSaisieNumeriqueSaisieApport", "Saisie de l'apport"},
    {"FicSaisieNumeriqueApport", "Apport :"},
    {"FicSaisieNumeriqueDureeSaisieEffectif", "Saisie de l'effectif"},
    {"FicSaisieNumeriqueSaisieEffectif", "Effectif :"},
    {"FicSaisieNumeriqueDureeSaisieEchelon", "Saisie de l'échelon"},
    {"FicSaisieNumeriqueSaisieEchelon", "Échelon :"},
    {"FicSaisieNumeriqueSaisieDecharge", "Saisie de la décharge"},
    {"FicSaisieNumeriqueDecharge", "Décharge :"},
    {"FicSaisieNumeriqueSaisieDureeRencontre", "Durée d'une rencontre (en minutes)"},
    {"FicSaisieNumeriqueDuree", "Durée :"},
    {"FicSaisieNumeriqueSaisieDuree", "Saisie de la durée"},
    {"FicSaisieNumeriqueDureeSaisieEffectifParGroupe", "Nombre d'élèves par groupe"},
    {"FicSaisieNumeriqueSaisieEffectifParGroupe", "Nombre d'élèves par groupe :"},
    {"FicSaisieNumeriqueDureeSaisieEffectifParClasse", "Nombre d'élèves par classe"},
    {"FicSaisieNumeriqueSaisieEffectifParClasse", "Nombre d'élèves par classe :"},
    {"FicSaisieNumeriqueFormatNonValide", "Le format de la saisie n'est pas valide."},
    {"FicSaisieNumeriqueDureeRencontreHorsValeurs",
     "La durée d'une rencontre doit être comprise entre 3 et 30 minutes."},
    {"FicSaisieNumeriqueDureeHorsValeurs", "Cette durée est hors des valeurs permises."},
    {"FicSaisieNumeriqueEchelonsHorsValeurs", "Les echelons sont compris entre 1 et 11"},
    {"FicSaisieNumeriqueValider", "Valider"},
    {"FicSaisieNumeriqueAnnuler", "Annuler"},
};

// Each kind: the window's caption, the label, the longest text and the
// duration bounds (none for a number).
struct TGenreSaisie {
  const char* Titre;
  const char* Libelle;
  int Longueur;
  bool Duree;
  std::int32_t Minimum, Maximum;
};
// Indexed by the option constants 0 to 7, so the row order must follow them. The bounds are read
// for the duration rows, in minutes: 5940 is 99 hours, and 10 to 480 runs from ten minutes to
// eight hours. The limits of the plain numbers are tested by literals in LireValeur, so changing
// them in this table has no effect.
const TGenreSaisie GenresSaisie[8] = {
    {"FicSaisieNumeriqueSaisieApport", "FicSaisieNumeriqueApport", 6, true, 0, 5940},
    {"FicSaisieNumeriqueDureeSaisieEffectif", "FicSaisieNumeriqueSaisieEffectif", 3, false, 0, 0},
    {"FicSaisieNumeriqueDureeSaisieEchelon", "FicSaisieNumeriqueSaisieEchelon", 2, false, 1, 11},
    {"FicSaisieNumeriqueSaisieDecharge", "FicSaisieNumeriqueDecharge", 6, true, 0, 5940},
    {"FicSaisieNumeriqueSaisieDureeRencontre", "FicSaisieNumeriqueDuree", 2, false, 3, 30},
    {"FicSaisieNumeriqueSaisieDuree", "FicSaisieNumeriqueDuree", 5, true, 10, 480},
    {"FicSaisieNumeriqueDureeSaisieEffectifParGroupe", "FicSaisieNumeriqueSaisieEffectifParGroupe",
     3, false, 0, 0},
    {"FicSaisieNumeriqueDureeSaisieEffectifParClasse", "FicSaisieNumeriqueSaisieEffectifParClasse",
     3, false, 0, 0},
};

// An option of 8 or more falls back to row 1, the headcount, which keeps the index inside the
// table; Preparer applies the same fallback to option_.
const TGenreSaisie& GenreDeSaisie(std::uint8_t option) { return GenresSaisie[option < 8 ? option : 1]; }


constexpr int Bord = 6;

}  // namespace DSaisieNumerique

using namespace DSaisieNumerique;

// Creates the controls without the caption, label or geometry that depend on the kind, so Preparer
// must run before the window is shown.
TFicheFenetreSaisie::TFicheFenetreSaisie(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheFenetreSaisie"));
  SetXeSkinData(Habillage(1));
  QWidget* c = Client();
  LabelSaisie = new QLabel(c);
  LabelSaisie->setObjectName(QStringLiteral("LabelSaisie"));
  EditNombre = new QLineEdit(c);
  EditNombre->setObjectName(QStringLiteral("EditNombre"));
  EditNombre->setAlignment(Qt::AlignRight);
  BtnValider = new TXebsSkinButton(c);
  BtnValider->setObjectName(QStringLiteral("BtnValider"));
  BtnValider->SetCaption(Traduire("FicSaisieNumeriqueValider"));
  BtnAnnuler = new TXebsSkinButton(c);
  BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
  BtnAnnuler->SetCaption(Traduire("FicSaisieNumeriqueAnnuler"));
  // The modal result is set after Valider agrees; without that test a refused text would close the
  // window as validated.
  QObject::connect(BtnValider, &QAbstractButton::clicked, this, [this] {
    if (Valider()) SetModalResult(mrOk);
  });
  QObject::connect(BtnAnnuler, &QAbstractButton::clicked, this,
                   [this] { SetModalResult(mrCancel); });
  QObject::connect(EditNombre, &QLineEdit::returnPressed, this, [this] {
    if (Valider()) SetModalResult(mrOk);
  });
}

void TFicheFenetreSaisie::Preparer(std::uint8_t option, std::int32_t valeur) {
  option_ = option < 8 ? option : FicSaisieNumerique::OptionEffectif;
  valeur_ = valeur;
  const TGenreSaisie& g = GenreDeSaisie(option_);
  SetCaption(Traduire(g.Titre));
  LabelSaisie->setText(VersQString(Traduire(g.Libelle)));
  // QLineEdit cuts the starting text to this length too: a headcount of 1234 would open as 123.
  EditNombre->setMaxLength(g.Longueur);
  std::string texte = FicSaisieNumerique::TexteValeur(option_, valeur);
  // An echelon is typed from the value, or 1 when there is none.
  if (option_ == FicSaisieNumerique::OptionEchelon && valeur <= 0) texte = "1";
  EditNombre->setText(VersQString(texte));
  EditNombre->selectAll();
  // The width follows from the two buttons. At the minimum of 80 by 22 it is 2 * 80 + 4 + 12 =
  // 176, which puts BtnValider at x = 90, BtnAnnuler at x = 6 and the field at x = 110, for a
  // client height of 86.
  const int hb = std::max(BtnValider->sizeHint().height(), 22);
  const int lb = std::max(BtnValider->sizeHint().width(), 80);
  const int largeur = 2 * lb + 4 + 2 * Bord;
  LabelSaisie->setGeometry(Bord, Bord, largeur - 2 * Bord, 18);
  EditNombre->setGeometry(largeur - Bord - 60, Bord + 22, 60, 22);
  BtnValider->setGeometry(largeur - Bord - lb, Bord + 52, lb, hb);
  BtnAnnuler->setGeometry(largeur - Bord - 2 * lb - 4, Bord + 52, lb, hb);
  BtnValider->setDefault(true);
  SetClientSize(largeur, Bord + 52 + hb + Bord);
  EditNombre->setFocus();
}

bool TFicheFenetreSaisie::Valider() {
  const FicSaisieNumerique::TLecture l =
      FicSaisieNumerique::LireValeur(option_, DepuisQString(EditNombre->text()));
  // A message does not imply a refusal: an echelon of 15 shows one and is still accepted as 1, so
  // the two tests stay separate.
  if (!l.Message.empty())
    VclDialogue::AfficherMessage(true, Traduire(l.Message), "", gmMessage,
                                 BoutonsDeValeur(1u << mdbOk));
  if (!l.Acceptee) {
    EditNombre->setFocus();
    EditNombre->selectAll();
    return false;
  }
  valeur_ = l.Valeur;
  return true;
}

namespace FicSaisieNumerique {

TLecture LireValeur(std::uint8_t option, const std::string& brut) {
  TLecture l;
  const TGenreSaisie& g = GenreDeSaisie(option);
  const std::string texte = WinPrApp::Ebarbe(brut);
  if (g.Duree) {
    std::int32_t minutes = 0;
    try {
      // OptionDuree is read as minutes whatever the setting. The contribution and the discharge
      // follow SaisieEnMinutes and otherwise go through hundredths, but end up in minutes as well,
      // so one bounds test serves all three.
      minutes = option == OptionDuree || Times::Reglages().SaisieEnMinutes
                    ? TCustomTime::ChaineEnMinutes(texte)
                    : TCustomTime::CentiemesEnMinutes(TCustomTime::ChaineEnCentiemes(texte));
    } catch (const EConvertError&) {
      l.Message = "FicSaisieNumeriqueFormatNonValide";
      return l;
    }
    // Empty text is refused whatever the conversion made of it, since a 0 would fit the 0 to 5940
    // range. A duration of 500 is refused as above 480.
    if (texte.empty() || minutes < g.Minimum || minutes > g.Maximum) {
      l.Message = texte.empty() ? "FicSaisieNumeriqueFormatNonValide"
                                : "FicSaisieNumeriqueDureeHorsValeurs";
      return l;
    }
    l.Acceptee = true;
    l.Valeur = minutes;
    return l;
  }
  // Has to come before the number parsing, where a text that is no number is refused; clearing the
  // field is how the user enters "no echelon".
  if (option == OptionEchelon && texte.empty()) {
    l.Acceptee = true;
    l.Valeur = -1;
    return l;
  }
  int n = 0;
  // Zero passes for the headcounts, which have no upper bound here; the three characters of the
  // field hold them to 999.
  if (!TryStrToInt(texte, n) || n < 0) {
    l.Message = "FicSaisieNumeriqueFormatNonValide";
    return l;
  }
  // Does not return: the message is kept and the reading goes on to be accepted with 1, for 0 as
  // for 15.
  if (option == OptionEchelon && (n < 1 || n > 11)) {
    l.Message = "FicSaisieNumeriqueEchelonsHorsValeurs";
    n = 1;
  }
  if (option == OptionDureeRencontre && (n < 3 || n > 30)) {
    l.Message = "FicSaisieNumeriqueDureeRencontreHorsValeurs";
    return l;
  }
  l.Acceptee = true;
  l.Valeur = n;
  return l;
}

// Depends on the same SaisieEnMinutes setting as LireValeur. The two must change together, or a
// text left untouched would be read back in another unit.
std::string TexteValeur(std::uint8_t option, std::int32_t valeur) {
  switch (option) {
    case OptionApport:
    case OptionDecharge:
      return TCustomTime::DureeEnChaine(valeur, false, !Times::Reglages().SaisieEnMinutes);
    case OptionDuree:
      return TCustomTime::MinutesEnChaine(valeur);
    case OptionEchelon:
      return valeur > 0 ? IntToStr(valeur) : std::string();
    default:
      return IntToStr(valeur);
  }
}

std::int32_t SaisirNombre(const QRect& rectangle, std::uint8_t option, std::int32_t& valeur) {
  TFicheFenetreSaisie fiche(FenetreDeRattachement());
  fiche.Preparer(option, valeur);
  // A null rectangle (zero width and height) leaves the window unmoved; otherwise its top left
  // corner alone is used.
  if (!rectangle.isNull()) fiche.move(rectangle.topLeft());
  const std::int32_t resultat = fiche.ShowModal();
  if (resultat == mrOk) valeur = fiche.Valeur();
  return resultat;
}

void Initialiser() { Traduction::AjouterTextes(TextesSaisieNumerique); }

}  // namespace FicSaisieNumerique
}  // namespace zem
