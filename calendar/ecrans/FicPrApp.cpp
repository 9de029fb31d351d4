#include "calendar/ecrans/FicPrApp.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "calendar/ecrans/FicSaisieParametresEnListe.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "framework/controles/Saisies.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/controls/vclliste.h"
#include "ui/lists/WinPrApp.h"
#include "ui/skin/XeSkinListe.h"

namespace zem::FicPrApp {
namespace {

using Traduction::Traduire;
using WinPrApp::TColonneListe;
using WinPrApp::TGenreListe;
using WinPrApp::TIssueSaisie;

// The title of a colour column: a painter's palette with three dabs.
const QPixmap& ImagePalette() {
  static const QPixmap image = [] {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter d(&p);
    d.setRenderHint(QPainter::Antialiasing);
    d.setPen(QColor(0x80, 0x60, 0x30));
    d.setBrush(QColor(0xE8, 0xC8, 0x90));
    d.drawEllipse(QRectF(1, 2, 14, 12));
    d.setPen(Qt::NoPen);
    const QColor dabs[] = {Qt::red, QColor(0x20, 0x60, 0xE0), QColor(0x20, 0xA0, 0x30)};
    const QPointF ou[] = {{5, 6}, {10, 5}, {9, 10}};
    for (int i = 0; i < 3; ++i) {
      d.setBrush(dabs[i]);
      d.drawEllipse(ou[i], 1.8, 1.8);
    }
    return p;
  }();
  return image;
}

// The rank of a column in the kind's order of entry of a new row (-1: not
// typed on the creation row).
int RangCreation(const TGenreListe& g, int colonne) {
  if (!g.Creer) return -1;
  const auto it = std::find(g.OrdreCreation.begin(), g.OrdreCreation.end(), colonne);
  return it == g.OrdreCreation.end() ? -1 : static_cast<int>(it - g.OrdreCreation.begin());
}

// An entry over a cell: a number under the column's picture, or a text; an
// empty text left by a click counts as cancelled. True when validated, with
// Continuer whether it ended by a key that goes on (neither cancelled nor
// left by a click elsewhere).
bool SaisirSurCellule(TZemCustomList& l, const TColonneListe& c, int col, int ligne,
                      std::string& texte, TypeToucheDeValidation& touche, bool& continuer) {
  bool valide;
  if (c.Masque) {
    // The decimal mark shown as typed: a point.
    std::replace(texte.begin(), texte.end(), ',', '.');
    const std::string masque = c.Masque;
    const bool decimal = masque.find_first_of(".,") != std::string::npos;
    valide = Saisies::SaisirNombre(l.viewport(), decimal ? Saisies::stReel : Saisies::stEntier,
                                   l.RectangleCellule(col, ligne), masque, false, true, true,
                                   nullptr, touche, texte, false);
  } else {
    valide = Saisies::SaisirTexteCelluleListe(l, Saisies::stChaine, col, ligne,
                                              c.LongueurMax > 0 ? c.LongueurMax : 255, true,
                                              !c.VideAccepte, nullptr, touche, texte);
  }
  continuer = valide && !(Saisies::EtatSaisie() & Saisies::esExterieur);
  return valide;
}

// The entry of a cell of the creation row: the text is kept for the new
// row, which the last text of the order of entry makes.
void EditerCreation(TFicheSaisieParametresEnListe& page, const TGenreListe& g, int colonne,
                    TZemCustomList& l, int col, int ligne, bool& continuer,
                    TypeToucheDeValidation& touche) {
  const int rang = RangCreation(g, colonne);
  // A column the new row does not ask: the entry goes on.
  if (rang < 0) {
    continuer = true;
    return;
  }
  if (rang == 0) page.TamponCreation.assign(g.OrdreCreation.size(), std::string());
  if (page.TamponCreation.size() != g.OrdreCreation.size()) return;
  const TColonneListe& c = g.Colonnes[static_cast<std::size_t>(colonne)];
  std::string texte = page.TamponCreation[static_cast<std::size_t>(rang)];
  if (!SaisirSurCellule(l, c, col, ligne, texte, touche, continuer)) {
    page.TamponCreation.clear();
    return;
  }
  texte = WinPrApp::Ebarbe(texte);
  // A value the column never takes is told at once, and typed again.
  if (!texte.empty() && !WinPrApp::TexteAdmis(c, texte)) {
    touche = tvAucune;
    return;
  }
  page.TamponCreation[static_cast<std::size_t>(rang)] = texte;
  l.InvaliderLigne(ligne);
  if (rang + 1 < static_cast<int>(g.OrdreCreation.size())) return;
  const std::vector<std::string> textes = std::move(page.TamponCreation);
  page.TamponCreation.clear();
  page.Creer(textes);
}

// The entry of a record's cell.
void EditerModification(TFicheSaisieParametresEnListe& page, const TGenreListe& g, int colonne,
                        TZemCustomList& l, int col, int ligne, bool& continuer,
                        TypeToucheDeValidation& touche) {
  const int donnee = ligne - l.FixedRows();
  const std::uint32_t numero = page.Numero(donnee);
  if (numero == 0) return;
  const bool derniere = donnee + 1 >= page.NombreLignes();
  const TIssueSaisie entree = WinPrApp::EntrerCellule(g, numero, colonne);
  switch (entree) {
    case TIssueSaisie::Passee:
      // Passed over without a word: on to the next row.
      touche = tvRetour;
      continuer = true;
      WinPrApp::SaisieEnchainee = !derniere;
      return;
    case TIssueSaisie::Basculee:
      page.Actualiser();
      emit page.Modifiee();
      return;
    case TIssueSaisie::Refusee:
    case TIssueSaisie::Inchangee:
      touche = tvAucune;
      return;
    case TIssueSaisie::Ecrite:
      break;
  }
  const TColonneListe& c = g.Colonnes[static_cast<std::size_t>(colonne)];
  // A colour cell: the colour dialog, one record at a time.
  if (c.EcrireCouleur) {
    page.ChoisirCouleur(donnee, colonne);
    return;
  }
  std::string texte = c.Lire(numero);
  if (!SaisirSurCellule(l, c, col, ligne, texte, touche, continuer)) {
    WinPrApp::SaisieEnchainee = false;
    return;
  }
  const int avant = donnee;
  const TIssueSaisie issue = WinPrApp::SaisirCellule(g, numero, colonne, texte);
  if (issue == TIssueSaisie::Refusee) {
    // The old value is shown again, and entered again.
    touche = tvAucune;
    l.InvaliderLigne(ligne);
  } else if (issue == TIssueSaisie::Ecrite) {
    page.Actualiser();
    emit page.Modifiee();
    // The record moved in the list's order: the entry goes on from where it
    // was, or stays on its row when it went down.
    const auto apres = std::find(page.Lignes.begin(), page.Lignes.end(), numero);
    const int position = static_cast<int>(apres - page.Lignes.begin());
    if (apres != page.Lignes.end() && position < avant) touche = tvRetour;
    if (apres != page.Lignes.end() && position > avant) touche = tvAucune;
  }
  WinPrApp::SaisieEnchainee = continuer && c.SauteEnchainee && !derniere;
}

}  // namespace

TColor FondCellule(const TFicheSaisieParametresEnListe& page, int ligne, int colonne) {
  const TGenreListe* g = page.GenreListe();
  const std::uint32_t n = page.Numero(ligne);
  if (!g || n == 0 || colonne < 0 || colonne >= static_cast<int>(g->Colonnes.size()))
    return clWhite;
  const TColonneListe& c = g->Colonnes[static_cast<std::size_t>(colonne)];
  if (c.Couleur) return static_cast<TColor>(c.Couleur(n));
  if (g->Secondaire && (g->SecondaireEnConsultation || !WinFichier::EnConsultation()) &&
      g->Secondaire(n))
    return TXeSkinListe::CouleurSecondaireListe(page.ListePreferences);
  return clWhite;
}

int Chercher(const TFicheSaisieParametresEnListe& page, const std::string& texte) {
  const TGenreListe* g = page.GenreListe();
  if (!g || page.NombreLignes() == 0 || texte.empty()) return -1;
  if (g->Chercher) return g->Chercher(texte) + 1;
  const std::string debut = MajusculesAnsi(texte);
  for (int r = 0; r < page.NombreLignes(); ++r)
    if (MajusculesAnsi(page.Texte(r, 0)).rfind(debut, 0) == 0) return r + 1;
  return -1;
}

void DeclarerColonnes(TFicheSaisieParametresEnListe& page) {
  const TGenreListe* g = page.GenreListe();
  TXeSkinListe& liste = *page.ListePreferences;
  liste.SupprimerColonnes();
  if (!g) return;
  const bool consultation = WinFichier::EnConsultation();
  for (std::size_t i = 0; i < g->Colonnes.size(); ++i) {
    const int colonne = static_cast<int>(i);
    const TColonneListe& c = g->Colonnes[i];
    const TProcDessinColonne titre = [&c](TZemCustomList& l, int, int ligne, TListZemDrawState,
                                          const QRect& r) {
      if (ligne != 0) return;
      TCanevas& cv = l.Canvas();
      if (c.Couleur) {
        cv.RemplirRect(r);
        const QPixmap& p = ImagePalette();
        cv.DessinerImage(QPoint(r.left() + (r.width() - p.width()) / 2,
                                r.top() + (r.height() - p.height()) / 2),
                         p);
        return;
      }
      cv.Police.setBold(true);
      cv.EcrireTexteCellule(r, 3, 1, Traduire(c.CleTitre), DT_LEFT);
    };
    // While a new row is typed, what was typed so far.
    const TProcDessinColonne creation = [&page, g, colonne](TZemCustomList& l, int, int,
                                                           TListZemDrawState, const QRect& r) {
      if (l.EtatEdition() != eeCreation) return;
      const int rang = RangCreation(*g, colonne);
      if (rang < 0 || rang >= static_cast<int>(page.TamponCreation.size())) return;
      l.Canvas().EcrireTexteCellule(r, 3, 2, page.TamponCreation[static_cast<std::size_t>(rang)],
                                    DT_LEFT);
    };
    const TProcDessinColonne cellule = [&page, g, colonne](TZemCustomList& l, int, int ligne,
                                                          TListZemDrawState etat,
                                                          const QRect& r) {
      const int donnee = ligne - l.FixedRows();
      const std::uint32_t n = page.Numero(donnee);
      if (n == 0) return;
      const TColonneListe& declaree = g->Colonnes[static_cast<std::size_t>(colonne)];
      TCanevas& cv = l.Canvas();
      if (declaree.Couleur) {
        cv.RemplirRect(r);
        cv.CouleurPinceau = static_cast<TColor>(declaree.Couleur(n));
        cv.PinceauVide = false;
        cv.RemplirRect(r.adjusted(2, 2, -2, -2));
        return;
      }
      if (!etat.Contient(gdSelected)) cv.CouleurPinceau = FondCellule(page, donnee, colonne);
      if (g->EnRouge && g->EnRouge(n)) cv.CouleurPolice = clRed;
      if (g->Gras && g->Gras(n)) cv.Police.setBold(true);
      cv.EcrireTexteCellule(r, 3, 2, declaree.Lire(n), DT_LEFT);
    };
    TProcEditionColonne edition;
    if (!consultation && (c.Ecrire || c.Basculer || c.EcrireCouleur))
      edition = [&page, g, colonne](TZemCustomList& l, int col, int ligne, bool& continuer,
                                    TypeToucheDeValidation& touche) {
        continuer = false;
        if (WinFichier::EnConsultation()) return;
        if (ligne == l.FixedRows() - 1)
          EditerCreation(page, *g, colonne, l, col, ligne, continuer, touche);
        else
          EditerModification(page, *g, colonne, l, col, ligne, continuer, touche);
      };
    liste.AjouterColonne(std::to_string(i + 1), c.Largeur, titre, creation, cellule, edition,
                         "");
  }
  // The new row's texts in the kind's order of entry.
  if (g->Creer)
    for (std::size_t rang = 0; rang < g->OrdreCreation.size(); ++rang)
      liste.SetOrdreSaisie(g->OrdreCreation[rang] + 1, static_cast<int>(rang) + 1);
}

}  // namespace zem::FicPrApp
