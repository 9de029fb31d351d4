/*
 * Prints the balance of the council sessions, with rows and cell texts taken from its screen so
 * that paper and screen agree. The constructor sets the message of an impossible print when no
 * session is current or that screen does not exist. PreparerLignes fills the row store, builds the
 * text of the chosen sessions and gives the report its callbacks: one reads a row into the shared
 * store, another declares the columns, which DessinerCellule draws from the current row.
 */
#include "print/meetings-absences/FicImpConseilCoursNonAssures.h"

#include <QPainter>

#include <memory>

#include "app/noyau/WinAffichage.h"
#include "features/councils/ecrans/FicAffBilanSession.h"
#include "framework/Traduction.h"
#include "model/councils/WinAffSessionConseil.h"
#include "print/framework/VclQrReport.h"
#include "print/meetings-absences/WinImpConseilCoursNonAssures.h"
#include "print/plannings/WinImpression.h"

namespace zem {

// Named, not anonymous: the unit is compiled with its neighbours in one batch.
namespace ImpressionConseilCoursNonAssures {

using TImpression = TImpressionLignes<TLigneImpConseilCoursNonAssures>;
// The councils list's kind: the sessions chosen.
constexpr std::uint32_t GenreListeSessions = 10;

void DessinerCellule(TQRVCLBande& b, std::size_t colonne, const TEtatLigne& etat, std::uint32_t ligne,
                     const QRectF& r, const TImpression& imp, const std::string& session) {
  namespace K = WinImpConseilCoursNonAssures;
  // Of the three fixed lines, 0 holds the session text, 2 the titles, and 1 stays blank between
  // them. The session text is drawn from the first column alone, over columns 1 to 6, which
  // RectColonnes counts from 1 while colonne counts from 0.
  if (etat.EstLigneFixe) {
    if (ligne == 0 && colonne == 0 && !session.empty())
      b.DessinerCellule(b.RectColonnes(r, 1, 6), Qt::white, Qt::black, true, false, Qt::AlignLeft | Qt::AlignTop,
                        session, 0);
    else if (ligne == 2)
      b.DessinerCellule(r, QColor(0xC0, 0xC0, 0xC0), Qt::black, true, false, Qt::AlignCenter,
                        Traduction::Traduire(K::Titres[colonne]));
    return;
  }
  const TLigneImpConseilCoursNonAssures* l = imp.Courante;
  if (!etat.LigneLue || !l) return;
  const bool classe = l->EstClasse();
  // A class row is bold in columns 0 and 3, a part of class in column 0 only.
  const bool gras = (classe && (colonne == 0 || colonne == 3)) || (colonne == 0 && l->EstPartie());
  const Qt::Alignment format = colonne == 0 || colonne == 3 ? Qt::AlignLeft | Qt::AlignTop
                               : colonne == 1              ? Qt::AlignCenter
                                                           : Qt::AlignLeft | Qt::AlignVCenter;
  const std::string& texte = l->Textes[colonne];
  b.DessinerCellule(r, classe ? QColor(Qt::yellow) : QColor(Qt::white), Qt::black, gras, false, format, texte);
  // A part of class is underlined: a line under its name, as wide as it.
  if (colonne == 0 && l->EstPartie() && !texte.empty()) {
    // The text is cut on a copy, as the row's own text must stay whole, and the line then takes
    // the width of the cut text.
    std::string coupe = texte;
    b.TronquerTexte(coupe, 0, ".", r);
    // One "i" of margin at the left, and the line at 85% of the height: a cell with its top at 100
    // and 20 high is underlined at 117.
    const double i = b.LargeurTexte("i"), bas = r.top() + r.height() * 0.85;
    QPainter& p = b.Peintre();
    // Saved and restored so that the pen set here doesn't carry over to the next cells; a pen of
    // width 0 is one pixel wide in Qt at any scale.
    p.save();
    p.setPen(QPen(Qt::black, 0));
    p.drawLine(QPointF(r.left() + i, bas), QPointF(r.left() + i + b.LargeurTexte(coupe), bas));
    p.restore();
  }
}

}  // namespace ImpressionConseilCoursNonAssures

namespace FicImpConseilCoursNonAssures {

void Initialiser() {
  WinImpConseilCoursNonAssures::Initialiser();
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpConseilCoursNonAssures>(
          "TFicheImpConseilCoursNonAssures", [](TFicheImpConseilCoursNonAssures& f) { f.ExecuterEtLancer(); }),
      "CONS", "CONS", "CNASS");
}

}  // namespace FicImpConseilCoursNonAssures

TFicheImpConseilCoursNonAssures::TFicheImpConseilCoursNonAssures(QWidget* parent) : TXeSkinFormImpression(parent) {
  namespace K = WinImpConseilCoursNonAssures;
  using Traduction::Traduire;
  Imprimante->OnInitialiserLesParametres = [this] {
    Imprimante->SetEnteteAffichage(true);
    Imprimante->SetA_TitrePage(Traduction::Traduire("FicImpConseilCoursNonAssuresTitre"));
    Imprimante->SetPiedAffichage(false);
    Imprimante->SetA_PiedPage(XeSkinFormImpression::NomEtablissement());
    Imprimante->SetImprimerTraitSeparation(false);
  };
  Regler("FicheImpConseilCoursNonAssures", "FicImpConseilCoursNonAssuresTitreFenetre", 553, 355,
         K::NumeroImpression, false);
  Imprimante->SetA_Titre(std::string());
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  // PreparerLignes reads its rows from that screen, so without it there is nothing to print.
  if (WinAffSessionConseil::SessionCourante() == 0 || !FicAffBilanSession::Instance())
    MessageImpossible = Traduire("FicAffBilanSessionMessage");
  Construire = [this](TQRVCLReport& report) { return PreparerLignes(report); };
}

TFicheImpConseilCoursNonAssures::~TFicheImpConseilCoursNonAssures() = default;

int TFicheImpConseilCoursNonAssures::PreparerLignes(TQRVCLReport& report) {
  namespace K = WinImpConseilCoursNonAssures;
  namespace I = ImpressionConseilCoursNonAssures;
  auto impression = std::make_shared<I::TImpression>();
  report.CoeffHauteurLigne = 1.2;
  report.LignesFixes = 3;
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) {
    impression->Lire(static_cast<int>(ligne));
  };
  // The screen may have gone since the form opened, so it is asked for again; without it the rows
  // are not filled.
  if (const TFicheAffichageBilanSession* bilan = FicAffBilanSession::Instance())
    K::Remplir(impression->Lignes, bilan->Lignes(),
               [bilan](int colonne, const WinAffBilanSession::TLigneBilanSession& l) {
                 return bilan->TexteCellule(colonne, l);
               });
  std::vector<std::uint32_t> sessions;
  const TListeNumeros& choisies = WinAffichage::InfosListe(I::GenreListeSessions).Selection;
  for (std::uint32_t i = 1; i <= choisies.Nombre; ++i) sessions.push_back(choisies.Valeur(i));
  // Built once here and copied into the callbacks, so the pages show the same sessions even if the
  // selection changes meanwhile.
  const std::string session = K::TexteSession(sessions);
  report.OnDefinirColonne = [impression, session](TQRVCLReport& r, TQRVCLBande& bande) {
    bande.ViderColonnes();
    // The weights are parts of 1900: one of 190 takes a tenth of the printable width.
    const double unite = r.LargeurImprimable / 1900;
    for (std::size_t c = 0; c < K::Poids.size(); ++c)
      bande.AjouterColonneMethode(
          0, 255, unite * K::Poids[c],
          [impression, session](TQRVCLBande& b, std::uint32_t ligne, TEtatLigne& etat, QPainter&,
                                const QRectF& rect, std::intptr_t colonne) {
            I::DessinerCellule(b, static_cast<std::size_t>(colonne), etat, ligne, rect, *impression, session);
          },
          static_cast<std::intptr_t>(c));
  };
  // The page measured with its columns: the report prepares its pages from it.
  report.CalculerLignesParPage();
  return static_cast<int>(impression->Lignes.Nombre());
}

}  // namespace zem
