/*
 * Turns the rows of the sent-SMS display into print lines and draws them cell by cell. The form's
 * Construire callback passes the display's data to PreparerLignes, which builds the lines and
 * installs two handlers on the report: OnLire selects the current line and OnDefinirColonne
 * creates the columns whose cells DessinerCellule paints. Both handlers share one TImpression,
 * which holds the lines, the columns kept, the period text and the colours. The display must still
 * exist when the report is built, since the rows are read from it at that time.
 */
#include "publish/sms/ecrans/FicImpSMSEnvoyes.h"

#include <array>
#include <memory>
#include <vector>

#include "app/noyau/WinApplicationZem.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "model/relations/WinSMS.h"
#include "print/framework/LignesImpression.h"
#include "print/framework/VclQrReport.h"
#include "print/plannings/WinImpression.h"
#include "publish/letters/WinCourrierStructure.h"
#include "publish/sms/WinAffSMSEnvoyes.h"
#include "publish/sms/ecrans/FicAffSMSEnvoyes.h"
#include "ui/controls/graphpan.h"
#include "ui/skin/XeSkinData.h"

namespace zem {

// Named, not anonymous: the unit is compiled with its neighbours in one batch.
namespace ImpressionSMSEnvoyes {

using I = TInfosAffichageSMSEnvoyes;
using L = FicImpSMSEnvoyes::TLigneImpressionSMS;
using Traduction::Traduire;

const Traduction::TTexte Textes[] = {
    {"FicImpSMSEnvoyesTitreFenetre", "Impression des SMS envoyés"},
    {"FicImpSMSEnvoyesTitrePage", "SMS envoyés"},
    {"WinConstPeriode", "Période"},
    {"WinConstDu", "du"},
    {"WinConstAu", "au"},
};

// The columns in printing order: their weight and title key.
struct TColonne {
  // A relative width, not a measure: PreparerLignes scales the weights of the columns kept to the
  // printable width.
  int Poids;
  const char* Titre;
};
// The index in this array is the content number used by TexteDe, Style and TImpression::Contenus,
// so moving a column means changing all of them together, with ColonneNombre and ColonneEtat.
constexpr std::array<TColonne, 8> Colonnes = {{
    {150, "WinAffSMSEnvoyesDate"},
    {100, "WinAffSMSEnvoyesClasse"},
    {150, "WinAffSMSEnvoyesDest"},
    {180, "WinAffSMSEnvoyesSMSType"},
    {100, "WinAffSMSEnvoyesTelDest"},
    {80, "WinAffSMSEnvoyesEtat"},
    {50, "WinAffSMSEnvoyesNb"},
    {70, "WinAffSMSEnvoyesCout"},
}};
// ColonneNombre starts the right-aligned figures, and ColonneEtat is the last column a total's
// label may cover.
constexpr int ColonneNombre = 6, ColonneEtat = 5;
// The capacity of each text of a line.
constexpr std::size_t LongueurTexte = 50, LongueurTelephone = 12, LongueurCourte = 20;

// Kept alive by the shared pointers captured in the report's handlers, since drawing takes place
// after PreparerLignes has returned.
struct TImpression {
  // Courante points into this vector, so it must not be changed once the report has begun reading
  // lines.
  std::vector<L> Lignes;
  // The content of each printed column (an index of Colonnes).
  std::vector<int> Contenus;
  std::string Periode;
  TJeuxCouleurs Jeu = XeConstantes::JeuCouleurs(0);
  const L* Courante = nullptr;
};

// Falls back on set 0 of XeConstantes when there is no application, when it is of another class,
// or when it gives no set.
TJeuxCouleurs JeuImpression() {
  TJeuxCouleurs jeu = XeConstantes::JeuCouleurs(0);
  if (TApplicationCorvane::Existe())
    if (const auto* a = dynamic_cast<TApplicationZem*>(TApplicationCorvane::Instance())) {
      // A separate variable, so that a refused request cannot alter the fallback already in jeu.
      TJeuxCouleurs j;
      if (a->JeuxCouleurs(0, j)) jeu = j;
    }
  return jeu;
}

// The reference returned belongs to the line, so it is valid only as long as the line is. Content
// 7, the cost, goes through the default case.
const std::string& TexteDe(const L& l, int contenu) {
  switch (contenu) {
    case 0: return l.Date;
    case 1: return l.Classe;
    case 2: return l.Destinataire;
    case 3: return l.SMSType;
    case 4: return l.Telephone;
    case 5: return l.Etat;
    case 6: return l.Nombre;
    default: return l.Cout;
  }
}

// How a cell of a row of that level is drawn: not at all, its colour and
// text, and the first content of the span its label runs over (the cell
// alone when -1).
struct TStyle {
  bool Dessine;
  int Couleur;  // of the set; -1 white
  QColor Texte;
  bool Gras;
};
// Levels 1 to 3 are totals; from 4 on it is a plain row, black on white. For a level 2 total,
// content 0 is drawn in silver on colour 0, content 1 carries the label in colour 4, contents 2 to
// 5 are not drawn because the label runs over them, and contents 6 and 7 show the figures.
TStyle Style(int niveau, int contenu) {
  const QColor argent(0xC0, 0xC0, 0xC0);
  if (niveau >= 4) return {true, -1, Qt::black, false};
  // The colours of the totals by level: the month's, the class's, the recipient's.
  const int couleur = niveau == 1 ? 5 : niveau == 2 ? 4 : 2;
  const QColor texte = niveau == 1 ? QColor(Qt::white) : QColor(Qt::black);
  if (contenu >= ColonneNombre) return {true, couleur, texte, true};
  const int debut = niveau - 1;  // the label's first content
  if (contenu < debut) return {true, 0, argent, true};
  if (contenu == debut) return {true, couleur, texte, true};
  return {false, 0, Qt::black, false};
}

// The column number starts at 1 and is not always the content plus one: when the count column is
// left out, the seventh column holds content 7.
void DessinerCellule(TQRVCLBande& b, std::uint32_t rangPage, int colonne, const QRectF& r,
                     const TImpression& imp) {
  const int nombre = b.RecupereNombreColonnes();
  const int contenu = imp.Contenus[static_cast<std::size_t>(colonne - 1)];
  const Qt::Alignment gauche = Qt::AlignLeft | Qt::AlignVCenter;
  const Qt::Alignment droite = Qt::AlignRight | Qt::AlignVCenter;
  if (b.LigneFixe()) {
    if (rangPage == 0 && colonne == 1) {
      // The period over every column, two lines high.
      const QRectF p = b.RectLignes(b.RectColonnes(r, 1, nombre), 0, 1);
      b.DefinirPolice(Qt::black, true);
      b.EcrireTexte(p, gauche, imp.Periode, true, ".");
    } else if (rangPage == 2) {
      b.DessinerCellule(r, QColor(0xC0, 0xC0, 0xC0), Qt::black, true, false, Qt::AlignCenter,
                        Traduire(Colonnes[static_cast<std::size_t>(contenu)].Titre));
    }
    return;
  }
  const L* l = imp.Courante;
  if (!l || l->TypeLigne == 0) return;
  // The closing total is one band over all the columns, drawn from the first; the other columns
  // must draw nothing or they would paint over it.
  if (l->TypeLigne == 2) {
    if (colonne != 1) return;
    const QRectF tout = b.RectColonnes(r, 1, nombre);
    b.RemplirFond(tout, VersQColor(CouleurDuJeu(imp.Jeu, 5)));
    b.DefinirPolice(Qt::white, true);
    b.EcrireTexte(tout, gauche, Traduire("FicAffSMSEnvoyesCoutTotal"), true, ".");
    b.EcrireTexte(tout, droite, l->Cout, true, ".");
    b.TracerBordures(tout, Cotes::Tous);
    return;
  }
  const TStyle s = Style(l->NiveauLigne, contenu);
  if (!s.Dessine) return;
  QRectF zone = r;
  // The label runs from its own column to the state column. At level 2, content 1 is in column 2
  // and the span ends at 2 + (5 - 1) = 6. This holds whether or not the count is printed, as that
  // column comes after.
  if (l->NiveauLigne < 4 && contenu == l->NiveauLigne - 1)
    zone = b.RectColonnes(r, colonne, colonne + (ColonneEtat - contenu));
  const QColor fond = s.Couleur < 0 ? QColor(Qt::white) : VersQColor(CouleurDuJeu(imp.Jeu, s.Couleur));
  b.DessinerCellule(zone, fond, s.Texte, s.Gras, false, contenu >= ColonneNombre ? droite : gauche,
                    TexteDe(*l, contenu));
}

}  // namespace ImpressionSMSEnvoyes

namespace FicImpSMSEnvoyes {

namespace S = ImpressionSMSEnvoyes;

// A name takes precedence over the dates, which are used only when it is empty, in the regional
// short date format.
std::string TextePeriode(const std::string& nom, double debut, double fin) {
  std::string t = Traduction::Traduire("WinConstPeriode") + " : ";
  if (!nom.empty()) return t + nom;
  const std::string& format = Regional().FormatDateCourt;
  return t + Traduction::Traduire("WinConstDu") + " " + FormatDateTime(format, debut) + " " +
         Traduction::Traduire("WinConstAu") + " " + FormatDateTime(format, fin);
}

// Moves the current row of infos as it goes, because TexteDate and TexteCumul answer for that row;
// the display's data is therefore left on another row than before.
std::vector<TLigneImpressionSMS> ConstruireLignes(TInfosAffichageSMSEnvoyes& infos) {
  using LignesImpression::Coupe;
  std::vector<TLigneImpressionSMS> lignes;
  const int n = infos.NombreLignesVisibles();
  for (int rang = 1; rang <= n; ++rang) {
    // A row that cannot be reached is skipped before a line is added, so the numbers taken from
    // the vector's size run without gaps from 1.
    if (!infos.AllerALaLigne(rang) || !infos.LigneCourante()) continue;
    const TLigneSMSEnvoye& x = *infos.LigneCourante();
    // The reference is good only until the next emplace_back, hence its use within a single turn
    // of the loop.
    TLigneImpressionSMS& l = lignes.emplace_back();
    l.Numero = static_cast<std::uint32_t>(lignes.size());
    l.TypeLigne = 1;
    l.NiveauLigne = x.NiveauLigne;
    const bool total = x.NiveauLigne < 4;
    l.Date = Coupe(infos.TexteDate(), S::LongueurTexte);
    l.Classe = Coupe(total ? infos.TexteCumul(S::I::ColClasse) : x.Classe.str(), S::LongueurTexte);
    l.Destinataire = Coupe(x.NomDestinataire.str(), S::LongueurTexte);
    l.SMSType = Coupe(x.SMSTypeOuTexte.str(), S::LongueurTexte);
    l.Telephone = Coupe(x.Telephone.str(), S::LongueurTelephone);
    l.Etat = Coupe(x.Etat.str(), S::LongueurCourte);
    // Plain rows leave the count empty; that is why a flat list can do without the column.
    l.Nombre = total ? std::to_string(x.Nombre) : std::string();
    l.Cout = Coupe(Format("%.3f", x.Cout), S::LongueurCourte);
  }
  // Added even when no row was kept, so the result holds at least one line.
  TLigneImpressionSMS& fin = lignes.emplace_back();
  fin.Numero = static_cast<std::uint32_t>(lignes.size());
  fin.TypeLigne = 2;
  fin.Cout = Coupe(Format("%.3f", infos.CoutTotal), S::LongueurCourte);
  return lignes;
}

int PreparerLignes(TQRVCLReport& report, TInfosAffichageSMSEnvoyes& infos,
                   const std::string& periode) {
  // Shared rather than local because the handlers set below use it after this function has ended.
  auto imp = std::make_shared<S::TImpression>();
  imp->Periode = periode;
  imp->Jeu = S::JeuImpression();
  // At level 0 the count column is dropped, leaving seven columns instead of eight.
  for (int c = 0; c < static_cast<int>(S::Colonnes.size()); ++c)
    if (c != S::ColonneNombre || infos.Niveau() != 0) imp->Contenus.push_back(c);
  report.Portrait = true;
  report.CoeffHauteurLigne = 1.2;
  report.ImprimeEnteteDePage = true;
  report.ImprimePiedDePage = false;
  report.TitrePage = Traduction::Traduire("FicImpSMSEnvoyesTitrePage");
  // Must agree with DessinerCellule: two lines for the period and one for the titles.
  report.LignesFixes = 3;
  // Line numbers start at 1; a number outside the lines sets Courante to null, and DessinerCellule
  // then draws nothing.
  report.OnLire = [imp](TQRVCLReport&, std::uint32_t ligne) {
    const auto i = static_cast<std::size_t>(ligne);
    imp->Courante = i >= 1 && i <= imp->Lignes.size() ? &imp->Lignes[i - 1] : nullptr;
  };
  report.CalculerLignesParPage();
  // Tested before the lines are built, so a page too small is refused without the wait.
  if (report.LignesParPage == 0) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  Patience::ExecuterEnPatientant(Traduction::Traduire("FicEtatTraitementEnCours"),
                                 [&] { imp->Lignes = ConstruireLignes(infos); });
  report.OnDefinirColonne = [imp, &report](TQRVCLReport&, TQRVCLBande& bande) {
    // Without this, a second call of the handler would add the same columns again.
    bande.ViderColonnes();
    // The weights add up to 880 with the count column and 830 without it, so the date column takes
    // 150/880 or 150/830 of the width and the columns fill the page in both cases.
    double somme = 0;
    for (int c : imp->Contenus) somme += S::Colonnes[static_cast<std::size_t>(c)].Poids;
    const double unite = report.LargeurImprimable / somme;
    // The number passed with each column is worked out before the column is added, which gives 1
    // for the first; it comes back as donnee.
    for (int c : imp->Contenus)
      bande.AjouterColonneMethode(
          0, 255, S::Colonnes[static_cast<std::size_t>(c)].Poids * unite,
          [imp](TQRVCLBande& b, std::uint32_t rangPage, TEtatLigne& etat, QPainter&,
                const QRectF& r, std::intptr_t donnee) {
            // A data line that was not read must stay blank, otherwise the cell would be drawn
            // from whatever Courante held last.
            if (etat.EstLigneDonnee && !etat.LigneLue) return;
            S::DessinerCellule(b, rangPage, static_cast<int>(donnee), r, *imp);
          },
          bande.RecupereNombreColonnes() + 1);
  };
  return static_cast<int>(imp->Lignes.size());
}

void Initialiser() {
  Traduction::AjouterTextes(S::Textes);
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpSMSEnvoyes>(
          "TFicheImpSMSEnvoyes", [](TFicheImpSMSEnvoyes& f) { f.ExecuterEtLancer(); }),
      "COUR", "SMS", "LISTE");
}

}  // namespace FicImpSMSEnvoyes

TFicheImpSMSEnvoyes::TFicheImpSMSEnvoyes(QWidget* parent) : TXeSkinFormImpression(parent) {
  Regler("FicheImpSMSEnvoyes", "FicImpSMSEnvoyesTitreFenetre", 555, 350,
         FicImpSMSEnvoyes::NumeroImpression, false);
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  TFicheAffSMSEnvoyes* affichage = FicAffSMSEnvoyes::Instance;
  // Only prepares the refusal message; Construire makes its own check for the display.
  if (!affichage || affichage->InfosSMS().NombreLignesVisibles() == 0)
    MessageImpossible = Traduction::Traduire("WinImpressionAucuneDonneeAImprimer");
  Construire = [this](TQRVCLReport& report) {
    // The display is looked up again instead of being captured in the constructor, as it may have
    // gone by the time the report is built; -1 then gives the same answer as a refused page.
    TFicheAffSMSEnvoyes* a = FicAffSMSEnvoyes::Instance;
    if (!a) return -1;
    std::string periode;
    LibellePeriode(periode);
    return FicImpSMSEnvoyes::PreparerLignes(report, a->InfosSMS(), periode);
  };
}

// The name stays empty when no display exists, and the dates are then passed as 0.
void TFicheImpSMSEnvoyes::LibellePeriode(std::string& texte) const {
  std::string nom;
  if (FicAffSMSEnvoyes::Instance) FicAffSMSEnvoyes::Instance->LibellePeriode(nom);
  const TInfosAffichageSMSEnvoyes* infos =
      FicAffSMSEnvoyes::Instance ? &FicAffSMSEnvoyes::Instance->InfosSMS() : nullptr;
  texte = FicImpSMSEnvoyes::TextePeriode(nom, infos ? infos->DateDebut : 0, infos ? infos->DateFin : 0);
}

}  // namespace zem
