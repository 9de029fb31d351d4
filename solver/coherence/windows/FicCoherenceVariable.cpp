#include "solver/coherence/windows/FicCoherenceVariable.h"

#include <QLabel>

#include <algorithm>
#include <functional>
#include <string>

#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinProfesseur.h"
#include "solver/coherence/ModeleVerificateur.h"
#include "solver/coherence/WinTotalSemaine.h"
#include "solver/modele/ModelePlacement.h"
#include "store/ControlesFiches.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem {

namespace {

const Traduction::TTexte TextesFicCoherenceVariable[] = {
    {"FicCoherenceVariable_RS_MaximaHoraires", "Maxima horaires"},
    {"FicCoherenceVariable_RS_Journee", "Journée"},
    {"FicCoherenceVariable_RS_Matin", "Matin"},
    {"FicCoherenceVariable_RS_Soir", "Après-midi"},
    {"FicCoherenceVariable_RS_TotalSemaine", "Total semaine"},
    {"FicCoherenceVariable_RS_Rien", "-"},
    {"FicCoherenceVariable_RS_DJT", "Demi-journées travaillées"},
    {"FicCoherenceVariable_RS_UneDJParJour", "Une demi-journée par jour"},
    {"FicCoherenceVariable_RS_PLG", "Plages libres garanties"},
    {"FicCoherenceVariable_RS_JourneesLibres", "Journées libres"},
    {"FicCoherenceVariable_RS_DemiJourneesLibres", "Demi-journées libres"},
};

using Traduction::Traduire;

// The limits of a teacher or a class the boxes show, each read through the
// field its table's setter changes and written through that setter (with
// its command code and its own rules: a day maximum lowers the morning and
// afternoon maxima above it, those cannot pass the day maximum).
struct TChampLimite {
  std::uint8_t Genre;
  TFormCoherenceVariable::TLimite Limite;
  std::uint8_t Champ;
  bool (*Ecrire)(std::uint32_t, std::int32_t);
};

TUniteTable& UniteDuGenre(std::uint8_t genre) {
  if (genre == GenreClasse) return WinClasse::Unite();
  return WinProfesseur::Unite();
}

using L = TFormCoherenceVariable::TLimite;
namespace P = WinProfesseur;
namespace C = WinClasse;
const TChampLimite ChampsLimites[] = {
    {GenreProfesseur, L::Jour, P::ChampMaxHeuresParJour, &P::ModifierMaxHeuresParJourProfesseur},
    {GenreProfesseur, L::Matin, P::ChampMaxHeuresMatin, &P::ModifierMaxHeuresMatinProfesseur},
    {GenreProfesseur, L::ApresMidi, P::ChampMaxHeuresApresMidi,
     &P::ModifierMaxHeuresApresMidiProfesseur},
    {GenreProfesseur, L::Matins, P::ChampMaxMatinsTravailles,
     [](std::uint32_t n, std::int32_t v) { return P::ModifierMaxMatinsTravaillesProfesseur(n, v); }},
    {GenreProfesseur, L::ApresMidis, P::ChampMaxApresMidisTravailles,
     [](std::uint32_t n, std::int32_t v) {
       return P::ModifierMaxApresMidisTravaillesProfesseur(n, v);
     }},
    {GenreProfesseur, L::UneDemiJournee, P::ChampTravailEnDemiJournee,
     [](std::uint32_t n, std::int32_t v) { return P::ModifierTravailEnDemiJourneeProfesseur(n, v != 0); }},
    {GenreProfesseur, L::JoursLibres, P::ChampJoursLibresGarantis,
     [](std::uint32_t n, std::int32_t v) { return P::ModifierJoursLibresGarantisProfesseur(n, v); }},
    {GenreProfesseur, L::DemiJoursLibres, P::ChampDemiJoursLibresGarantis,
     [](std::uint32_t n, std::int32_t v) {
       return P::ModifierDemiJoursLibresGarantisProfesseur(n, v);
     }},
    {GenreClasse, L::Jour, C::ChampMaxHeuresParJour,
     [](std::uint32_t n, std::int32_t v) {
       return C::ModifierMaxHeuresParJourClasse(n, static_cast<std::uint32_t>(v));
     }},
    {GenreClasse, L::Matin, C::ChampMaxHeuresMatin,
     [](std::uint32_t n, std::int32_t v) {
       return C::ModifierMaxHeuresMatinClasse(n, static_cast<std::uint32_t>(v));
     }},
    {GenreClasse, L::ApresMidi, C::ChampMaxHeuresApresMidi,
     [](std::uint32_t n, std::int32_t v) {
       return C::ModifierMaxHeuresApresMidiClasse(n, static_cast<std::uint32_t>(v));
     }},
    {GenreClasse, L::Matins, C::ChampMaxMatinsTravailles,
     [](std::uint32_t n, std::int32_t v) { return C::ModifierMaxMatinsTravaillesClasse(n, v); }},
    {GenreClasse, L::ApresMidis, C::ChampMaxApresMidisTravailles,
     [](std::uint32_t n, std::int32_t v) { return C::ModifierMaxApresMidisTravaillesClasse(n, v); }},
    {GenreClasse, L::UneDemiJournee, C::ChampTravailEnDemiJournee,
     [](std::uint32_t n, std::int32_t v) { return C::ModifierTravailEnDemiJourneeClasse(n, v != 0); }},
};

const TChampLimite* Champ(std::uint8_t genre, L limite) {
  for (const TChampLimite& c : ChampsLimites)
    if (c.Genre == genre && c.Limite == limite) return &c;
  return nullptr;
}

bool AvecLimites(std::uint8_t genre) { return Champ(genre, L::Jour) != nullptr; }

// A limit of a resource as its record holds it (0 when it has none).
std::int32_t Lire(std::uint8_t genre, std::uint32_t ressource, L limite) {
  const TChampLimite* c = Champ(genre, limite);
  if (c == nullptr || ressource == 0) return 0;
  return static_cast<std::int32_t>(UniteDuGenre(genre).ValeurDuModificateur(ressource, c->Champ));
}

std::string Nom(std::uint8_t genre, std::uint32_t numero) {
  std::string nom;
  TUniteTable& u = UniteDuGenre(genre);
  u.AppliquerA(numero, [&] {
    nom = u.LibelleCourant();
    return true;
  });
  return nom;
}

// "-" then the durations of 1 to n places.
void Remplir(TXebsSkinComboBox* combo, std::int32_t n) {
  combo->Vider();
  combo->AjouterElement(Traduire("FicCoherenceVariable_RS_Rien"));
  for (std::int32_t p = 1; p <= n; ++p)
    combo->AjouterElement(WinDuree::DureeEnTexte(static_cast<std::uint32_t>(2 * p), false), p);
}

// "-" then the numbers from `premier` to `dernier`.
void RemplirNombres(TXebsSkinComboBox* combo, std::int32_t premier, std::int32_t dernier) {
  combo->Vider();
  combo->AjouterElement(Traduire("FicCoherenceVariable_RS_Rien"));
  for (std::int32_t n = premier; n <= dernier; ++n) combo->AjouterElement(std::to_string(n), n);
}

std::int32_t PlacesParJour() {
  return std::max<std::int32_t>(1, WinPreference::InfosBaseCourante().PlacesParJour);
}
std::int32_t JoursParSemaine() {
  return std::max<std::int32_t>(1, WinPreference::InfosBaseCourante().JoursParSemaine);
}

TXeSkinGroupBox* Boite(QWidget* parent, const char* nom, const char* cle, int largeur) {
  auto* g = new TXeSkinGroupBox(parent);
  g->setObjectName(QLatin1String(nom));
  std::string legende(" ");
  legende += Traduire(cle);
  legende += ' ';
  g->SetCaption(legende);
  g->resize(largeur, 150);
  g->hide();
  return g;
}

QLabel* Puce(QWidget* parent, const std::string& nom, const QRect& place) {
  QLabel* l = ControlesFiches::Label(parent, nom.c_str(), "", place);
  // A name from the base, shown as typed.
  l->setTextFormat(Qt::PlainText);
  return l;
}

}  // namespace

TFormCoherenceVariable::TFormCoherenceVariable(QWidget* owner) : QWidget(owner) {
  setObjectName(QStringLiteral("FormCoherenceVariable"));
  const auto combo = [this](QWidget* parent, const std::string& nom, const QRect& place,
                            int colonne, TLimite limite) {
    auto* c = new TXebsSkinComboBox(parent);
    c->setObjectName(VersQString(nom));
    c->setGeometry(place);
    c->OnChange = [this, colonne, limite](TXebsSkinComboBox& s) {
      SkinComboBoxContrainteChange(colonne, limite, s.ItemIndex());
    };
    return c;
  };

  SkinGroupBoxMaxHRess =
      Boite(this, "SkinGroupBoxMaxHRess", "FicCoherenceVariable_RS_MaximaHoraires", 330);
  SkinGroupBoxDJT = Boite(this, "SkinGroupBoxDJT", "FicCoherenceVariable_RS_DJT", 330);
  SkinGroupBoxPLG = Boite(this, "SkinGroupBoxPLG", "FicCoherenceVariable_RS_PLG", 230);
  const char* maxima[] = {"FicCoherenceVariable_RS_Journee", "FicCoherenceVariable_RS_Matin",
                          "FicCoherenceVariable_RS_Soir"};
  for (int i = 0; i < 3; ++i)
    ControlesFiches::Label(SkinGroupBoxMaxHRess, "LabelMaxH", Traduire(maxima[i]),
                           QRect(10, 52 + 30 * i, 90, 22));
  ControlesFiches::Label(SkinGroupBoxMaxHRess, "LabelTotalSemaine",
                         Traduire("FicCoherenceVariable_RS_TotalSemaine"), QRect(10, 142, 90, 22));
  SkinGroupBoxMaxHRess->resize(SkinGroupBoxMaxHRess->width(), 172);
  for (int i = 0; i < 2; ++i)
    ControlesFiches::Label(SkinGroupBoxDJT, "LabelDJT", Traduire(maxima[i + 1]),
                           QRect(10, 52 + 30 * i, 90, 22));
  for (int c = 0; c < 2; ++c) {
    const auto i = static_cast<std::size_t>(c);
    const std::string n = std::to_string(c + 1);
    const int x = 100 + 112 * c;
    SkinPuceMaxH[i] = Puce(SkinGroupBoxMaxHRess, "SkinPuceMaxH" + n, QRect(x, 24, 108, 22));
    SkinComboBoxMaxHj[i] = combo(SkinGroupBoxMaxHRess, "SkinComboBoxMaxHj" + n,
                                 QRect(x, 52, 104, 22), c, TLimite::Jour);
    SkinComboBoxMaxHm[i] = combo(SkinGroupBoxMaxHRess, "SkinComboBoxMaxHm" + n,
                                 QRect(x, 82, 104, 22), c, TLimite::Matin);
    SkinComboBoxMaxHs[i] = combo(SkinGroupBoxMaxHRess, "SkinComboBoxMaxHs" + n,
                                 QRect(x, 112, 104, 22), c, TLimite::ApresMidi);
    LabelTotalCalcule[i] = ControlesFiches::Label(
        SkinGroupBoxMaxHRess, ("LabelTotalCalcule" + n).c_str(), "", QRect(x + 4, 142, 100, 22));
    SkinPuceDJT[i] = Puce(SkinGroupBoxDJT, "SkinPuceDJT" + n, QRect(x, 24, 108, 22));
    SkinComboBoxDJTm[i] =
        combo(SkinGroupBoxDJT, "SkinComboBoxDJTm" + n, QRect(x, 52, 104, 22), c, TLimite::Matins);
    SkinComboBoxDJTs[i] = combo(SkinGroupBoxDJT, "SkinComboBoxDJTs" + n, QRect(x, 82, 104, 22), c,
                                TLimite::ApresMidis);
    auto* b = new TXeSkinCheckBox(SkinGroupBoxDJT);
    b->setObjectName(VersQString("SkinCheckBoxUneDJParJour" + n));
    b->SetCaption(Traduire("FicCoherenceVariable_RS_UneDJParJour"));
    b->setGeometry(x, 112, 108, 30);
    b->OnClick = [this, c](TXeCustomCBRB& s) {
      SkinComboBoxContrainteChange(c, TLimite::UneDemiJournee, s.Checked() ? 1 : 0);
    };
    SkinCheckBoxUneDJParJour[i] = b;
  }
  SkinPucePLG = Puce(SkinGroupBoxPLG, "SkinPucePLG", QRect(10, 24, 210, 22));
  ControlesFiches::Label(SkinGroupBoxPLG, "LabelPLGj",
                         Traduire("FicCoherenceVariable_RS_JourneesLibres"), QRect(10, 52, 120, 22));
  ControlesFiches::Label(SkinGroupBoxPLG, "LabelPLGdj",
                         Traduire("FicCoherenceVariable_RS_DemiJourneesLibres"),
                         QRect(10, 82, 120, 22));
  SkinComboBoxPLGj =
      combo(SkinGroupBoxPLG, "SkinComboBoxPLGj", QRect(140, 52, 70, 22), 0, TLimite::JoursLibres);
  SkinComboBoxPLGdj = combo(SkinGroupBoxPLG, "SkinComboBoxPLGdj", QRect(140, 82, 70, 22), 0,
                            TLimite::DemiJoursLibres);
}

TFormCoherenceVariable::~TFormCoherenceVariable() = default;

void TFormCoherenceVariable::Initialiser(std::uint8_t genre, std::uint32_t ressource,
                                         std::uint8_t genreSecondaire,
                                         std::uint32_t ressourceSecondaire,
                                         const TypeDomaineHebdomadaire& semaines,
                                         const std::vector<std::uint32_t>& associees,
                                         std::uint8_t genreAssocie) {
  genres_ = {genre, genreSecondaire};
  ressources_ = {ressource, ressourceSecondaire};
  indisponibilites_.reset();
  if (ressourceSecondaire != 0)
    indisponibilites_ = std::make_unique<TFormIndisponibilites>(
        genre, *this, semaines, ressourceSecondaire, genreSecondaire, ressource);
  else
    indisponibilites_ = std::make_unique<TFormIndisponibilites>(genre, *this, semaines, associees,
                                                                genreAssocie, ressource);
  indisponibilites_->hide();
  AfficherLimites();
}

QWidget* TFormCoherenceVariable::PlacerGroupe(QWidget* zone, QWidget* precedent, QWidget* groupe) {
  groupe->setParent(zone);
  const int gauche = precedent != nullptr ? precedent->x() + precedent->width() + 4 : 0;
  // Each box as high as the area, which widens to hold it (it scrolls).
  zone->resize(std::max(zone->width(), gauche + groupe->width()),
               std::max(zone->height(), groupe->height()));
  groupe->setGeometry(gauche, 0, groupe->width(), zone->height());
  groupe->show();
  return groupe;
}

QWidget* TFormCoherenceVariable::AfficherIndisponibilites(QWidget* zone, QWidget* precedent) {
  if (!indisponibilites_) return nullptr;
  TXeSkinGroupBox* g = indisponibilites_->SkinGroupBoxIndispos;
  g->resize(300, g->height());
  return PlacerGroupe(zone, precedent, g);
}

QWidget* TFormCoherenceVariable::AfficherMaxima(QWidget* zone, QWidget* precedent) {
  if (!AvecLimites(genres_[0])) return nullptr;
  return PlacerGroupe(zone, precedent, SkinGroupBoxMaxHRess);
}

QWidget* TFormCoherenceVariable::AfficherDemiJournees(QWidget* zone, QWidget* precedent) {
  if (!AvecLimites(genres_[0]) && !AvecLimites(genres_[1])) return nullptr;
  return PlacerGroupe(zone, precedent, SkinGroupBoxDJT);
}

QWidget* TFormCoherenceVariable::AfficherPlagesLibres(QWidget* zone, QWidget* precedent) {
  return PlacerGroupe(zone, precedent, SkinGroupBoxPLG);
}

void TFormCoherenceVariable::Reprendre() {
  for (QWidget* g : {static_cast<QWidget*>(SkinGroupBoxMaxHRess),
                     static_cast<QWidget*>(SkinGroupBoxDJT), static_cast<QWidget*>(SkinGroupBoxPLG)}) {
    g->hide();
    g->setParent(this);
  }
  if (indisponibilites_) {
    indisponibilites_->SkinGroupBoxIndispos->hide();
    indisponibilites_->SkinGroupBoxIndispos->setParent(indisponibilites_.get());
  }
}

std::int32_t TFormCoherenceVariable::Valeur(int colonne, TLimite limite) const {
  const std::size_t i = ColonneDe(colonne, limite);
  return i > 1 ? 0 : Lire(genres_[i], ressources_[i], limite);
}

std::size_t TFormCoherenceVariable::ColonneDe(int colonne, TLimite limite) const {
  const auto i = static_cast<std::size_t>(colonne);
  switch (limite) {
    case TLimite::Matins:
    case TLimite::ApresMidis:
    case TLimite::UneDemiJournee:
      return demiJourneesDe_[i];
    case TLimite::JoursLibres:
    case TLimite::DemiJoursLibres:
      return plagesDe_;
    default:
      return i;
  }
}

void TFormCoherenceVariable::AfficherLimites() {
  const std::int32_t p = PlacesParJour();
  const std::int32_t d = JoursParSemaine();
  // The hour maxima, column by column.
  for (int c = 0; c < 2; ++c) {
    const auto i = static_cast<std::size_t>(c);
    const bool visible = AvecLimites(genres_[i]) && ressources_[i] != 0;
    for (QWidget* w : {static_cast<QWidget*>(SkinPuceMaxH[i]),
                       static_cast<QWidget*>(SkinComboBoxMaxHj[i]),
                       static_cast<QWidget*>(SkinComboBoxMaxHm[i]),
                       static_cast<QWidget*>(SkinComboBoxMaxHs[i]),
                       static_cast<QWidget*>(LabelTotalCalcule[i])})
      w->setVisible(visible);
    if (!visible) continue;
    SkinPuceMaxH[i]->setText(VersQString(Nom(genres_[i], ressources_[i])));
    Remplir(SkinComboBoxMaxHj[i], p - 1);
    const std::int32_t jour = Valeur(c, TLimite::Jour);
    SkinComboBoxMaxHj[i]->SetItemIndex(std::min(jour, p - 1));
    const std::int32_t m = jour != 0 ? jour : p - 1;
    Remplir(SkinComboBoxMaxHm[i], m);
    Remplir(SkinComboBoxMaxHs[i], m);
    SkinComboBoxMaxHm[i]->SetItemIndex(std::min(Valeur(c, TLimite::Matin), m));
    SkinComboBoxMaxHs[i]->SetItemIndex(std::min(Valeur(c, TLimite::ApresMidi), m));
    // The week the maxima leave, over the days the base works.
    LabelTotalCalcule[i]->setText(
        base_ ? VersQString(WinDuree::DureeEnTexte(
                    static_cast<std::uint32_t>(2 * WinTotalSemaine::TotalSemaine(
                                                       *base_, m, Valeur(c, TLimite::Matin),
                                                       Valeur(c, TLimite::ApresMidi))),
                    false))
              : QString());
  }

  // The worked half-days: each column shows, and writes to, one resource.
  // With a second resource both show when either is a class limiting its
  // mornings or afternoons; otherwise a class's failure shows its teacher.
  const auto limiteClasse = [&](std::size_t i) {
    return genres_[i] == GenreClasse && ressources_[i] != 0 &&
           (Lire(genres_[i], ressources_[i], TLimite::Matins) < 8 ||
            Lire(genres_[i], ressources_[i], TLimite::ApresMidis) < 8);
  };
  std::array<bool, 2> colonnes{true, false};
  demiJourneesDe_ = {0, 1};
  if (ressources_[1] != 0 && AvecLimites(genres_[1])) {
    if (limiteClasse(0) || limiteClasse(1))
      colonnes[1] = true;
    else if (genres_[0] == GenreClasse)
      demiJourneesDe_[0] = 1;
  }
  for (int c = 0; c < 2; ++c) {
    const auto i = static_cast<std::size_t>(c);
    const std::size_t r = demiJourneesDe_[i];
    const bool visible = colonnes[i] && AvecLimites(genres_[r]) && ressources_[r] != 0;
    for (QWidget* w : {static_cast<QWidget*>(SkinPuceDJT[i]),
                       static_cast<QWidget*>(SkinComboBoxDJTm[i]),
                       static_cast<QWidget*>(SkinComboBoxDJTs[i]),
                       static_cast<QWidget*>(SkinCheckBoxUneDJParJour[i])})
      w->setVisible(visible);
    if (!visible) continue;
    SkinPuceDJT[i]->setText(VersQString(Nom(genres_[r], ressources_[r])));
    for (auto [combo, limite] : {std::pair{SkinComboBoxDJTm[i], TLimite::Matins},
                                 std::pair{SkinComboBoxDJTs[i], TLimite::ApresMidis}}) {
      RemplirNombres(combo, 0, d - 1);
      const std::int32_t v = Valeur(c, limite);
      combo->SetItemIndex(v >= 8 ? 0 : std::min(v + 1, d));
    }
    SkinCheckBoxUneDJParJour[i]->SetCheckedSansNotification(Valeur(c, TLimite::UneDemiJournee) != 0);
  }

  // The guaranteed free slots: a teacher's, the failing one first.
  plagesDe_ = genres_[0] == GenreProfesseur && ressources_[0] != 0 ? 0
              : genres_[1] == GenreProfesseur && ressources_[1] != 0 ? 1
                                                                     : 2;
  RemplirNombres(SkinComboBoxPLGj, 1, d);
  RemplirNombres(SkinComboBoxPLGdj, 1, 2 * d);
  if (plagesDe_ == 2) {
    SkinPucePLG->clear();
    SkinComboBoxPLGj->SetItemIndex(-1);
    SkinComboBoxPLGdj->SetItemIndex(-1);
  } else {
    SkinPucePLG->setText(VersQString(Nom(genres_[plagesDe_], ressources_[plagesDe_])));
    SkinComboBoxPLGj->SetItemIndex(std::min(Valeur(0, TLimite::JoursLibres), d));
    SkinComboBoxPLGdj->SetItemIndex(std::min(Valeur(0, TLimite::DemiJoursLibres), 2 * d));
  }
}

void TFormCoherenceVariable::SkinComboBoxContrainteChange(int colonne, TLimite limite,
                                                          int indice) {
  if (colonne < 0 || colonne > 1 || indice < 0) return;
  const std::size_t r = ColonneDe(colonne, limite);
  if (r > 1) return;
  const TChampLimite* c = Champ(genres_[r], limite);
  if (c == nullptr || ressources_[r] == 0) return;
  std::int32_t v = indice;
  // Worked half-days: "-" is no limit (8), then the counts from 0.
  if (limite == TLimite::Matins || limite == TLimite::ApresMidis) v = indice == 0 ? 8 : indice - 1;
  c->Ecrire(ressources_[r], v);
  AfficherLimites();
}

namespace FicCoherenceVariable {
void Initialiser() { Traduction::AjouterTextes(TextesFicCoherenceVariable); }
}  // namespace FicCoherenceVariable

}  // namespace zem
