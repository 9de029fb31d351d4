#include "publish/sms/WinAffSMSEnvoyes.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinSMS.h"
#include "model/relations/WinSMSType.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinProfesseur.h"
#include "publish/letters/WinCourrierStructure.h"
#include "publish/sms/GestionSMS.h"
#include "store/Comparai.h"
#include "store/Xi.h"

namespace zem {

namespace {

using L = TLigneSMSEnvoye;

const Traduction::TTexte TextesSMSEnvoyes[] = {
    {"WinAffSMSEnvoyesDate", "Date"},
    {"WinAffSMSEnvoyesClasse", "Classe"},
    {"WinAffSMSEnvoyesDest", "Destinataire"},
    {"WinAffSMSEnvoyesSMSType", "Modèle / Texte"},
    {"WinAffSMSEnvoyesTelDest", "Téléphone"},
    {"WinAffSMSEnvoyesEtat", "Etat"},
    {"WinAffSMSEnvoyesNb", "Nb"},
    {"WinAffSMSEnvoyesCout", "Coût"},
    {"WinAffSMSEnvoyesCumulMois", "Total du mois de %s %d"},
    {"WinAffSMSEnvoyesSansClasse", "Sans classe"},
    {"WinAffSMSEnvoyesConfirmeSuppressionSing", "Voulez-vous supprimer le SMS sélectionné ?"},
    {"WinAffSMSEnvoyesConfirmeSuppression", "Voulez-vous supprimer les SMS sélectionnés ?"},
};

int Mois(TDateTime d) {
  int a, m, j;
  DecodeDate(d, a, m, j);
  return a * 12 + m;
}

TDateTime PremierDuMois(TDateTime d) {
  int a, m, j;
  DecodeDate(d, a, m, j);
  return EncodeDate(a, m, 1);
}

std::string MoisEtAnnee(TDateTime d, int& annee) {
  int m, j;
  DecodeDate(d, annee, m, j);
  return Regional().NomsMoisLongs[static_cast<std::size_t>(m - 1)];
}

std::string NomDuDestinataire(std::uint8_t genre, std::uint32_t numero) {
  switch (genre) {
    case WinSMS::GenreProfesseur:
      return WinProfesseur::Unite().Vue().Si(numero) ? WinProfesseur::LibelleProfesseur(numero, 2)
                                                     : std::string();
    case WinSMS::GenreResponsable:
      if (const TResponsable* r = WinResponsable::Unite().Vue().Si(numero))
        return r->Nom.str() + " " + r->Prenoms.str();
      return {};
    case WinSMS::GenreEleve:
      if (const TEleve* e = WinEleve::Unite().Vue().Si(numero))
        return e->Nom.str() + " " + e->Prenom.str();
      return {};
    default:
      return {};
  }
}

}  // namespace

TInfosAffichageSMSEnvoyes::TInfosAffichageSMSEnvoyes() {
  const TypeInfosBase& b = WinPreference::InfosBaseCourante();
  DateDebut = b.DateDebutAnnee;
  DateFin = b.DateFinAnnee;
  CreerLignes();
}

TInfosAffichageSMSEnvoyes::~TInfosAffichageSMSEnvoyes() { DetruireLignes(); }

void TInfosAffichageSMSEnvoyes::CreerLignes() {
  DetruireLignes();
  void* h = nullptr;
  Xi::Creer(h, 0, sizeof(L), 2);
  if (!h) return;
  lignes_ = static_cast<L*>(h);
  L* a = lignes_;
  using namespace Comparai;
  using TSegment = std::tuple<const void*, std::uint32_t, TComparateur>;
  const auto segments = [&](std::uint32_t index, const std::vector<TSegment>& s) {
    Xi::DefinirIndex(h, index, static_cast<std::uint32_t>(s.size()), false);
    std::uint32_t rang = 1;
    for (const auto& [champ, taille, comparateur] : s)
      Xi::DefinirSegment(h, index, rang++, champ, taille, comparateur);
  };
  // The tree order; the flat list by its sort key.
  segments(IndexArbre, {{&a->DateEnvoi, 8, ComparaisonMois},
                        {&a->GenreDestinataire, 1, ComparaisonCaracteres},
                        {&a->Classe, 256, ComparaisonString},
                        {&a->NomDestinataire, 256, ComparaisonString},
                        {&a->Destinataire, 4, ComparaisonCardinaux},
                        {&a->SMSTypeOuTexte, 256, ComparaisonString},
                        {&a->DateEnvoi, 8, ComparaisonDates},
                        {&a->NiveauLigne, 1, ComparaisonCaracteres}});
  segments(IndexPlat, {{&a->CleTri, 4, ComparaisonCardinaux},
                       {&a->CleTriTexte, 256, ComparaisonString},
                       {&a->DateEnvoi, 8, ComparaisonDates},
                       {&a->GenreDestinataire, 1, ComparaisonCaracteres},
                       {&a->Classe, 256, ComparaisonString},
                       {&a->NomDestinataire, 256, ComparaisonString},
                       {&a->SMSTypeOuTexte, 256, ComparaisonString}});
}

void TInfosAffichageSMSEnvoyes::DetruireLignes() {
  ordreArbre_.clear();
  ordrePlat_.clear();
  niveaux_.clear();
  visibles_.clear();
  deplies_.clear();
  rangsArbre_.clear();
  affichees_.clear();
  if (!lignes_) return;
  void* h = lignes_;
  Xi::Detruire(h);
  lignes_ = nullptr;
}

std::vector<std::uint32_t> TInfosAffichageSMSEnvoyes::NumerosDansLOrdre(std::uint32_t index) const {
  std::vector<std::uint32_t> n;
  if (!lignes_) return n;
  for (bool encore = Xi::Premier(lignes_, index); encore; encore = Xi::Suivant(lignes_, index))
    n.push_back(Xi::NumeroCourant(lignes_));
  return n;
}

void TInfosAffichageSMSEnvoyes::Remplir(TDateTime debut, TDateTime fin) {
  DateDebut = debut;
  DateFin = fin;
  CoutTotal = 0;
  CreerLignes();
  if (!lignes_) return;
  const TDateTime apres = std::trunc(fin) + 1;
  const TVueTable<TSMS> vue = WinSMS::Unite().Vue();
  if (vue.Handle()) {
    auto c = vue.Curseur(0);
    for (bool encore = c.Premier(); encore && c.Valide(); encore = c.Suivant()) {
      const TSMS& s = *c;
      if (s.DateEnvoi < debut || s.DateEnvoi >= apres) continue;
      L& l = *lignes_;
      l = L{};
      l.NiveauLigne = 4;
      l.DateEnvoi = s.DateEnvoi;
      l.GenreDestinataire = s.GenreDestinataire;
      l.Destinataire = s.Destinataire;
      l.Telephone = s.Telephone.str();
      l.Cout = s.Cout;
      l.NumeroSMS = c.Numero();
      l.NomDestinataire = NomDuDestinataire(s.GenreDestinataire, s.Destinataire);
      l.Etat = GestionSMS::LibelleStatutSMS(s.CodeStatut, s.Erreur.str());
      if (s.GenreDestinataire == WinSMS::GenreEleve && s.Destinataire != 0)
        l.Classe = WinRelationRessourceEleve::NomClasseDeLEleve(s.Destinataire);
      l.SMSTypeOuTexte = s.SMSType != 0 && WinSMSType::ExisteSMSType(s.SMSType)
                             ? WinSMSType::Unite().Valeur(s.SMSType, &TSMSType::Libelle)
                             : s.Texte.str();
      Xi::Inserer(lignes_);
    }
  }
  CalculerCumuls();
  // The tree's order and each row's level, once the totals are in.
  ordreArbre_ = NumerosDansLOrdre(IndexArbre);
  std::size_t taille = 1;
  for (const std::uint32_t n : ordreArbre_) taille = std::max<std::size_t>(taille, n + 1);
  niveaux_.assign(taille, 0);
  visibles_.assign(taille, false);
  deplies_.assign(taille, false);
  rangsArbre_.assign(taille, 0);
  for (std::size_t i = 0; i < ordreArbre_.size(); ++i) {
    const std::uint32_t n = ordreArbre_[i];
    if (n >= taille || !Xi::AllerA(lignes_, n)) continue;
    niveaux_[n] = lignes_->NiveauLigne;
    rangsArbre_[n] = static_cast<std::uint32_t>(i);
  }
  CalculerClesTri();
  AppliquerNiveau();
}

void TInfosAffichageSMSEnvoyes::CalculerCumuls() {
  // The messages are taken first so that the totals inserted are not visited.
  const std::vector<std::uint32_t> messages = NumerosDansLOrdre(IndexArbre);
  struct TCumul {
    std::int32_t Nombre = 0;
    double Cout = 0;
  } cumuls[3];
  L precedent{};
  const auto ajouter = [&](std::uint8_t niveau, const TCumul& c) {
    L& l = *lignes_;
    l = L{};
    l.NiveauLigne = niveau;
    l.DateEnvoi = PremierDuMois(precedent.DateEnvoi);
    l.Nombre = c.Nombre;
    l.Cout = c.Cout;
    if (niveau >= 2) {
      l.Classe = precedent.Classe;
      l.GenreDestinataire = precedent.GenreDestinataire;
    }
    if (niveau == 3) {
      l.NomDestinataire = precedent.NomDestinataire;
      l.Destinataire = precedent.Destinataire;
    }
    Xi::Inserer(lignes_);
  };
  for (std::size_t i = 0; i < messages.size(); ++i) {
    if (!Xi::AllerA(lignes_, messages[i])) continue;
    const L ligne = *lignes_;
    if (i == 0) precedent = ligne;
    int fermer = 4;  // the first level closed: 1 to 3, 4 none
    if (Mois(ligne.DateEnvoi) != Mois(precedent.DateEnvoi))
      fermer = 1;
    else if (ligne.GenreDestinataire != precedent.GenreDestinataire ||
             ligne.Classe.str() != precedent.Classe.str())
      fermer = 2;
    else if (ligne.Destinataire != precedent.Destinataire)
      fermer = 3;
    for (int n = 1; n <= 3; ++n) {
      TCumul& c = cumuls[n - 1];
      if (n >= fermer) {
        ajouter(static_cast<std::uint8_t>(n), c);
        c = {1, ligne.Cout};
      } else {
        ++c.Nombre;
        c.Cout += ligne.Cout;
      }
    }
    precedent = ligne;
    if (i + 1 == messages.size())
      for (int n = 1; n <= 3; ++n) ajouter(static_cast<std::uint8_t>(n), cumuls[n - 1]);
    CoutTotal += ligne.Cout;
  }
}

void TInfosAffichageSMSEnvoyes::CalculerClesTri() {
  if (!lignes_) return;
  for (const std::uint32_t n : ordreArbre_) {
    if (niveaux_[n] != 4 || !Xi::AllerA(lignes_, n)) continue;
    L& l = *lignes_;
    l.CleTri = 0;
    l.CleTriTexte = "";
    switch (colonneTri_) {
      case ColDate:
        l.CleTri = static_cast<std::uint32_t>(std::trunc(l.DateEnvoi));
        break;
      case ColClasse:
        l.CleTriTexte = l.Classe;
        break;
      case ColNomDest:
        l.CleTriTexte = l.NomDestinataire;
        break;
      case ColSMSType:
        l.CleTriTexte = l.SMSTypeOuTexte;
        break;
      case ColTelDest:
        l.CleTriTexte = l.Telephone;
        break;
      case ColEtat:
        l.CleTriTexte = l.Etat;
        break;
      case ColNombre:
        l.CleTri = static_cast<std::uint32_t>(l.Nombre);
        break;
      case ColCout:
        l.CleTri = static_cast<std::uint32_t>(std::trunc(l.Cout * 1000));
        break;
      default:
        break;
    }
    Xi::Modifier(lignes_);
  }
  ordrePlat_ = NumerosDansLOrdre(IndexPlat);
  ConstruireAffichees();
}

void TInfosAffichageSMSEnvoyes::AppliquerNiveau() {
  for (const std::uint32_t n : ordreArbre_) {
    const std::uint8_t l = niveaux_[n];
    visibles_[n] = niveau_ != 0 ? l <= niveau_ : l == 4;
    deplies_[n] = l < niveau_;
  }
  ConstruireAffichees();
}

void TInfosAffichageSMSEnvoyes::ConstruireAffichees() {
  affichees_.clear();
  for (const std::uint32_t n : niveau_ != 0 ? ordreArbre_ : ordrePlat_)
    if (visibles_[n]) affichees_.push_back(n);
}

void TInfosAffichageSMSEnvoyes::SetNiveau(std::uint8_t niveau) {
  niveau_ = niveau;
  AppliquerNiveau();
}

void TInfosAffichageSMSEnvoyes::SetColonneTri(std::uint8_t colonne) {
  colonneTri_ = colonne;
  CalculerClesTri();
}

bool TInfosAffichageSMSEnvoyes::AllerALaLigne(int rang) {
  if (!lignes_ || rang < 1 || static_cast<std::size_t>(rang) > affichees_.size()) return false;
  const std::uint32_t n = affichees_[static_cast<std::size_t>(rang - 1)];
  if (!Xi::AllerA(lignes_, n)) return false;
  // The row as shown, in the current record only.
  lignes_->Visible = visibles_[n];
  lignes_->Deplie = deplies_[n];
  return true;
}

const TLigneSMSEnvoye* TInfosAffichageSMSEnvoyes::LigneCourante() const {
  return lignes_ && Xi::NumeroCourant(lignes_) != 0 ? lignes_ : nullptr;
}

void TInfosAffichageSMSEnvoyes::BasculerLigne(int rang) {
  if (rang < 1 || static_cast<std::size_t>(rang) > affichees_.size()) return;
  const std::uint32_t total = affichees_[static_cast<std::size_t>(rang - 1)];
  const std::uint8_t niveau = niveaux_[total];
  if (niveau < 1 || niveau > 3) return;
  const bool ouvre = !deplies_[total];
  deplies_[total] = ouvre;
  // The rows below it in the tree, down to the next row of its level or above.
  for (std::size_t i = rangsArbre_[total] + 1; i < ordreArbre_.size(); ++i) {
    const std::uint32_t n = ordreArbre_[i];
    if (niveaux_[n] <= niveau) break;
    visibles_[n] = ouvre && niveaux_[n] == niveau + 1;
    deplies_[n] = false;
  }
  ConstruireAffichees();
}

std::string TInfosAffichageSMSEnvoyes::TexteDate() const {
  const L* l = LigneCourante();
  if (!l) return {};
  if (l->NiveauLigne == 4)
    return FormatDateTime(Regional().FormatDateCourt, l->DateEnvoi) + " - " +
           FormatDateTime(Regional().FormatHeureLong, l->DateEnvoi);
  int annee = 0;
  const std::string mois = MoisEtAnnee(l->DateEnvoi, annee);
  if (l->NiveauLigne == 1)
    return Format(Traduction::Traduire("WinAffSMSEnvoyesCumulMois"), mois, annee);
  return mois + " " + IntToStr(annee);
}

std::string TInfosAffichageSMSEnvoyes::TexteCumul(std::uint8_t colonne) const {
  const L* l = LigneCourante();
  if (!l || l->NiveauLigne > 3) return {};
  if (colonne == ColDate || l->NiveauLigne == 1) return TexteDate();
  if (colonne == ColClasse || l->NiveauLigne == 2) {
    if (l->GenreDestinataire != WinSMS::GenreEleve)
      return WinCourrierStructure::TexteLongDestinataire(l->GenreDestinataire);
    return l->Classe.str().empty() ? Traduction::Traduire("WinAffSMSEnvoyesSansClasse")
                                   : l->Classe.str();
  }
  return l->NomDestinataire.str();
}

bool TInfosAffichageSMSEnvoyes::SupprimerSelection() {
  if (Selection.empty()) return false;
  const char* cle = Selection.size() == 1 ? "WinAffSMSEnvoyesConfirmeSuppressionSing"
                                          : "WinAffSMSEnvoyesConfirmeSuppression";
  TBoutonsMessage boutons;
  boutons.Inclure(mdbYes);
  boutons.Inclure(mdbNo);
  if (VclDialogue::AfficherMessage(true, Traduction::Traduire(cle), "", gmConfirmation, boutons) !=
      mrYes)
    return false;
  bool une = false;
  for (const std::uint32_t n : Selection) une = WinSMS::SupprimerSMS(n) || une;
  // The display that shows them is shown again without them.
  WinAffichage::ActualiserAffichage(false, 0, 0, 1);
  return une;
}

namespace WinAffSMSEnvoyes {
void Initialiser() { Traduction::AjouterTextes(TextesSMSEnvoyes); }
}  // namespace WinAffSMSEnvoyes

}  // namespace zem
