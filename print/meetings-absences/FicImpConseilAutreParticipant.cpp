/*
 * Prints the council participants held by the participants list. The constructor sets the titles
 * and, when there is no participant, the message of an impossible print; PreparerLignes fills a
 * row store shared with the report's callbacks, which read the current row and draw it in weighted
 * columns.
 */
#include "print/meetings-absences/FicImpConseilAutreParticipant.h"

#include <memory>

#include "framework/Traduction.h"
#include "model/councils/WinAffParticipantConseil.h"
#include "print/framework/VclQrReport.h"
#include "print/meetings-absences/WinImpConseilAutreParticipant.h"
#include "print/plannings/WinImpression.h"

namespace zem {

namespace FicImpConseilAutreParticipant {

void Initialiser() {
  WinImpConseilAutreParticipant::Initialiser();
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpConseilAutreParticipant>(
          "TFicheImpConseilAutreParticipant", [](TFicheImpConseilAutreParticipant& f) { f.ExecuterEtLancer(); }),
      "CONS", "PART", "LISTE");
}

}  // namespace FicImpConseilAutreParticipant

TFicheImpConseilAutreParticipant::TFicheImpConseilAutreParticipant(QWidget* parent)
    : TXeSkinFormImpression(parent) {
  namespace K = WinImpConseilAutreParticipant;
  using Traduction::Traduire;
  // Set before Regler so that the defaults are in place when the settings load.
  Imprimante->OnInitialiserLesParametres = [this] {
    Imprimante->SetEnteteAffichage(true);
    Imprimante->SetA_TitrePage(Traduction::Traduire("FicImpConseilAutreParticipantListe"));
    Imprimante->SetPiedAffichage(false);
    Imprimante->SetA_PiedPage(XeSkinFormImpression::NomEtablissement());
    Imprimante->SetImprimerTraitSeparation(false);
  };
  Regler("FicheImpConseilAutreParticipant", "FicImpConseilAutreParticipantTitreFenetre", 553, 355,
         K::NumeroImpression, false);
  Imprimante->SetA_Titre(Traduire("FicImpConseilAutreParticipantListe"));
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  // Decided once, when the form opens, from the rows held at that moment.
  if (WinAffParticipantConseil::Lignes().empty()) MessageImpossible = Traduire("WinImpressionAucuneDonneeAImprimer");
  Construire = [this](TQRVCLReport& report) { return PreparerLignes(report); };
}

TFicheImpConseilAutreParticipant::~TFicheImpConseilAutreParticipant() = default;

int TFicheImpConseilAutreParticipant::PreparerLignes(TQRVCLReport& report) {
  namespace K = WinImpConseilAutreParticipant;
  using TImpression = TImpressionLignes<TLigneImpConseilAutreParticipant>;
  // Held by shared pointer, since the report calls the callbacks below after this method has
  // returned.
  auto impression = std::make_shared<TImpression>();
  report.CoeffHauteurLigne = 1.2;
  report.LignesFixes = 1;
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) {
    impression->Lire(static_cast<int>(ligne));
  };
  K::Remplir(impression->Lignes);
  report.OnDefinirColonne = [impression](TQRVCLReport& r, TQRVCLBande& bande) {
    bande.ViderColonnes();
    // The weights are parts of 1800: one of 180 takes a tenth of the printable width, whatever the
    // paper.
    const double unite = r.LargeurImprimable / 1800;
    for (std::size_t c = 0; c < K::Poids.size(); ++c)
      bande.AjouterColonneMethode(
          0, 255, unite * K::Poids[c],
          [impression](TQRVCLBande& b, std::uint32_t ligne, TEtatLigne& etat, QPainter&, const QRectF& rect,
                       std::intptr_t colonne) {
            // Counted from 0, so it indexes the titles and the row's texts alike.
            const auto i = static_cast<std::size_t>(colonne);
            // The fixed line carries the titles. Any other row is drawn only once it has been read
            // and Courante is set, so a null row leaves its cells empty.
            if (etat.EstLigneFixe && ligne == 0)
              b.DessinerCellule(rect, QColor(0xC0, 0xC0, 0xC0), Qt::black, true, false, Qt::AlignCenter,
                                Traduction::Traduire(K::Titres[i]));
            else if (etat.LigneLue && impression->Courante)
              b.DessinerCellule(rect, Qt::white, Qt::black, false, false, Qt::AlignLeft | Qt::AlignVCenter,
                                impression->Courante->Textes[i]);
          },
          static_cast<std::intptr_t>(c));
  };
  // The page measured with its columns: the report prepares its pages from it.
  report.CalculerLignesParPage();
  return static_cast<int>(impression->Lignes.Nombre());
}

}  // namespace zem
