/*
 * Turns the SMS sent over a period into rows that a display reads one at a time. Remplir copies
 * the messages into a store, then CalculerCumuls adds the totals and the tree's order,
 * CalculerClesTri makes the flat order and AppliquerNiveau decides which rows show. These steps
 * share vectors indexed by record number, which CalculerCumuls has to size first. SetNiveau,
 * SetColonneTri and BasculerLigne later work on those vectors alone and end by rebuilding
 * affichees_, from which AllerALaLigne takes its ranks.
 */
#include "publish/sms/WinAffSMSEnvoyes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <tuple>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "framework/TexteLocale.h"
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

// Months on one running scale, so that dates compare by month across years: December 2023 gives
// 2023 * 12 + 12 = 24288 and January 2024 gives 24289.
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

// A recipient whose record is gone, or a kind not handled here, gives an empty name; the message
// still gets its row.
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

// Destroys the old store first, which lets Remplir run again; when no new one can be made lignes_
// stays null, and Remplir stops there.
void TInfosAffichageSMSEnvoyes::CreerLignes() {
  DetruireLignes();
  void* h = nullptr;
  // The rows in record order only: their orders are kept beside the store.
  Xi::Creer(h, 0, sizeof(L), 0);
  // The handle is also the address of the store's current record: writing through lignes_ fills
  // the record that Xi::Inserer then adds.
  if (h) lignes_ = static_cast<L*>(h);
}

void TInfosAffichageSMSEnvoyes::DetruireLignes() {
  ordreArbre_.clear();
  ordrePlat_.clear();
  niveaux_.clear();
  visibles_.clear();
  deplies_.clear();
  rangsArbre_.clear();
  affichees_.clear();
  // The messages hold pointers to the keys in cles_, so the two are emptied together.
  messages_.clear();
  cles_.clear();
  if (!lignes_) return;
  void* h = lignes_;
  Xi::Detruire(h);
  lignes_ = nullptr;
}

// The first call, without a buffer, measures the key and the second writes it. The reference
// returned stays good while other texts are added, because an unordered_map does not move its
// elements when it grows; messages_ and the sort rely on this until DetruireLignes clears the map.
const std::string& TInfosAffichageSMSEnvoyes::CleTexte(const std::string& texte) {
  auto [it, nouvelle] = cles_.try_emplace(texte);
  if (nouvelle) {
    const std::size_t n = CleTexteLocale(texte, true, nullptr, 0);
    it->second.assign(n, '\0');
    CleTexteLocale(texte, true, reinterpret_cast<std::uint8_t*>(it->second.data()), n);
  }
  return it->second;
}

void TInfosAffichageSMSEnvoyes::Remplir(TDateTime debut, TDateTime fin) {
  DateDebut = debut;
  DateFin = fin;
  CoutTotal = 0;
  CreerLignes();
  if (!lignes_) return;
  // The whole part of a date is its day: with fin at 45000.75, apres is 45001, so a message at
  // 45000.99 is kept and one at 45001.0 is not.
  const TDateTime apres = std::trunc(fin) + 1;
  const TVueTable<TSMS> vue = WinSMS::Unite().Vue();
  if (vue.Handle()) {
    auto c = vue.Curseur(0);
    for (bool encore = c.Premier(); encore && c.Valide(); encore = c.Suivant()) {
      const TSMS& s = *c;
      if (s.DateEnvoi < debut || s.DateEnvoi >= apres) continue;
      L& l = *lignes_;
      // The current record still holds the row made before; without this reset, a teacher's
      // message could keep the class of a student's.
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
      // A template that no longer exists has no label to give, so the message's own text is shown,
      // as for a message without a template (SMSType 0).
      l.SMSTypeOuTexte = s.SMSType != 0 && WinSMSType::ExisteSMSType(s.SMSType)
                             ? WinSMSType::Unite().Valeur(s.SMSType, &TSMSType::Libelle)
                             : s.Texte.str();
      // A message the store refuses is left out of messages_ too, so the totals count just the
      // rows that exist.
      if (!Xi::Inserer(lignes_)) continue;
      TMessageTri m{Xi::NumeroCourant(lignes_), l.DateEnvoi, l.GenreDestinataire, l.Destinataire,
                    l.Cout, l.Classe.str(), l.NomDestinataire.str(), l.SMSTypeOuTexte.str(),
                    l.Telephone.str(), l.Etat.str(), nullptr, nullptr, nullptr};
      m.CleClasse = &CleTexte(m.Classe);
      m.CleNom = &CleTexte(m.NomDestinataire);
      m.CleModele = &CleTexte(m.SMSTypeOuTexte);
      messages_.push_back(std::move(m));
    }
  }
  CalculerCumuls();
  CalculerClesTri();
  AppliquerNiveau();
}

void TInfosAffichageSMSEnvoyes::CalculerCumuls() {
  // The messages in the tree's order: by month, kind, class, recipient,
  // template and date.
  std::vector<const TMessageTri*> tri;
  tri.reserve(messages_.size());
  for (const TMessageTri& m : messages_) tri.push_back(&m);
  // Two recipients with the same name are kept apart by their number, else their messages could
  // mix and open several totals for each. The record number comes last so that no two messages
  // tie, as std::sort gives equals no fixed order.
  std::sort(tri.begin(), tri.end(), [](const TMessageTri* a, const TMessageTri* b) {
    if (const int ma = Mois(a->DateEnvoi), mb = Mois(b->DateEnvoi); ma != mb) return ma < mb;
    if (a->GenreDestinataire != b->GenreDestinataire)
      return a->GenreDestinataire < b->GenreDestinataire;
    if (const int c = a->CleClasse->compare(*b->CleClasse)) return c < 0;
    if (const int c = a->CleNom->compare(*b->CleNom)) return c < 0;
    if (a->Destinataire != b->Destinataire) return a->Destinataire < b->Destinataire;
    if (const int c = a->CleModele->compare(*b->CleModele)) return c < 0;
    if (a->DateEnvoi != b->DateEnvoi) return a->DateEnvoi < b->DateEnvoi;
    return a->Numero < b->Numero;
  });
  // Each total heads the rows it counts: its place is kept when its group
  // opens and its row is made when the group closes.
  struct TCumul {
    std::int32_t Nombre = 0;
    double Cout = 0;
    std::size_t Place = 0;
  } cumuls[3];
  ordreArbre_.clear();
  ordreArbre_.reserve(messages_.size() * 2);
  const TMessageTri* precedent = nullptr;
  // Makes the row of a finished total and puts its number in the place kept for it. The texts come
  // from precedent, the last message of the group, so a group has to be closed before precedent
  // moves on.
  const auto fermer = [&](int niveau) {
    const TCumul& c = cumuls[niveau - 1];
    L& l = *lignes_;
    l = L{};
    l.NiveauLigne = static_cast<std::uint8_t>(niveau);
    l.DateEnvoi = PremierDuMois(precedent->DateEnvoi);
    l.Nombre = c.Nombre;
    l.Cout = c.Cout;
    if (niveau >= 2) {
      l.Classe = precedent->Classe;
      l.GenreDestinataire = precedent->GenreDestinataire;
    }
    if (niveau == 3) {
      l.NomDestinataire = precedent->NomDestinataire;
      l.Destinataire = precedent->Destinataire;
    }
    if (Xi::Inserer(lignes_)) ordreArbre_[c.Place] = Xi::NumeroCourant(lignes_);
  };
  for (const TMessageTri* m : tri) {
    int premier = 1;  // the first level of the groups this message opens; 4 none
    if (precedent) {
      if (Mois(m->DateEnvoi) != Mois(precedent->DateEnvoi))
        premier = 1;
      else if (m->GenreDestinataire != precedent->GenreDestinataire ||
               m->Classe != precedent->Classe)
        premier = 2;
      else if (m->Destinataire != precedent->Destinataire)
        premier = 3;
      else
        premier = 4;
      // Totals close from the innermost outwards. A new class in the same month gives premier 2:
      // the recipient and class totals are closed and opened anew while the month's goes on
      // counting. With 4, neither loop runs.
      for (int n = 3; n >= premier; --n) fermer(n);
    }
    for (int n = premier; n <= 3; ++n) {
      // Place is the index of the 0 pushed just after. Two messages to one recipient, stored as
      // rows 1 and 2, first give 0, 0, 0, 1, 2; if the totals then get the numbers 3, 4 and 5,
      // recipient first, the order ends as 5, 4, 3, 1, 2.
      cumuls[n - 1] = {0, 0, ordreArbre_.size()};
      ordreArbre_.push_back(0);
    }
    for (TCumul& c : cumuls) {
      ++c.Nombre;
      c.Cout += m->Cout;
    }
    ordreArbre_.push_back(m->Numero);
    CoutTotal += m->Cout;
    precedent = m;
  }
  // No later message closes the last groups, so they are closed here; a period without messages
  // has none open.
  if (precedent)
    for (int n = 3; n >= 1; --n) fermer(n);
  // A total that could not be made leaves no place.
  std::erase(ordreArbre_, 0u);
  // Each row's level and place in the tree.
  std::size_t taille = 1;
  for (const std::uint32_t n : ordreArbre_) taille = std::max<std::size_t>(taille, n + 1);
  niveaux_.assign(taille, 0);
  visibles_.assign(taille, false);
  deplies_.assign(taille, false);
  rangsArbre_.assign(taille, 0);
  for (std::size_t i = 0; i < ordreArbre_.size(); ++i) {
    const std::uint32_t n = ordreArbre_[i];
    rangsArbre_[n] = static_cast<std::uint32_t>(i);
  }
  for (const TMessageTri& m : messages_) niveaux_[m.Numero] = 4;
  for (const std::uint32_t n : ordreArbre_)
    if (niveaux_[n] == 0 && Xi::AllerA(lignes_, n)) niveaux_[n] = lignes_->NiveauLigne;
}

// Gives each message a number key and a text key, of which the chosen column sets at most one. The
// other stays 0 or empty for every message, so comparing it changes nothing.
void TInfosAffichageSMSEnvoyes::CalculerClesTri() {
  if (!lignes_) return;
  struct TTri {
    std::uint32_t Cle;
    const std::string* Texte;
    const TMessageTri* Message;
  };
  static const std::string vide;
  std::vector<TTri> tri;
  tri.reserve(messages_.size());
  for (const TMessageTri& m : messages_) {
    TTri t{0, &vide, &m};
    switch (colonneTri_) {
      case ColDate:
        t.Cle = static_cast<std::uint32_t>(std::trunc(m.DateEnvoi));
        break;
      case ColClasse:
        t.Texte = m.CleClasse;
        break;
      case ColNomDest:
        t.Texte = m.CleNom;
        break;
      case ColSMSType:
        t.Texte = m.CleModele;
        break;
      case ColTelDest:
        t.Texte = &CleTexte(m.Telephone);
        break;
      case ColEtat:
        t.Texte = &CleTexte(m.Etat);
        break;
      case ColCout:
        // Compared in whole thousandths: 0.0456 and 0.0459 both give 45, and the date then decides
        // between them.
        t.Cle = static_cast<std::uint32_t>(std::trunc(m.Cout * 1000));
        break;
      default:  // the number (0 for every message), or no column
        break;
    }
    tri.push_back(t);
  }
  // Equal keys follow the date, then the kind, class, name and template.
  std::sort(tri.begin(), tri.end(), [](const TTri& a, const TTri& b) {
    if (a.Cle != b.Cle) return a.Cle < b.Cle;
    if (const int c = a.Texte->compare(*b.Texte)) return c < 0;
    const TMessageTri &x = *a.Message, &y = *b.Message;
    if (x.DateEnvoi != y.DateEnvoi) return x.DateEnvoi < y.DateEnvoi;
    if (x.GenreDestinataire != y.GenreDestinataire) return x.GenreDestinataire < y.GenreDestinataire;
    if (const int c = x.CleClasse->compare(*y.CleClasse)) return c < 0;
    if (const int c = x.CleNom->compare(*y.CleNom)) return c < 0;
    if (const int c = x.CleModele->compare(*y.CleModele)) return c < 0;
    return x.Numero < y.Numero;
  });
  ordrePlat_.clear();
  ordrePlat_.reserve(tri.size());
  for (const TTri& t : tri) ordrePlat_.push_back(t.Message->Numero);
  ConstruireAffichees();
}

// Sets every row back to the level, undoing totals opened or closed by hand. At level 2, months
// and classes are shown, months open (1 < 2) and classes closed; at 0 only the messages are shown
// and nothing is open.
void TInfosAffichageSMSEnvoyes::AppliquerNiveau() {
  for (const std::uint32_t n : ordreArbre_) {
    const std::uint8_t l = niveaux_[n];
    visibles_[n] = niveau_ != 0 ? l <= niveau_ : l == 4;
    deplies_[n] = l < niveau_;
  }
  ConstruireAffichees();
}

// One visibles_ serves both orders: at level 0 it marks just the messages, the only rows
// ordrePlat_ holds. This has to follow a change to the level, an order or visibles_, or the ranks
// would point at the old rows.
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

// The pointer is to the store's current record, so what it shows changes at the next
// AllerALaLigne.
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
    // Opening shows the next level only, and closing hides the whole branch. Opening a month shows
    // its classes (2 == 1 + 1) but no recipients or messages; as the totals below are marked
    // closed, a branch reopened shows one level again.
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

// For a recipient total the date column gives the month, the class column the class or kind, and
// the others the name. A month total gives its month in any column; a message, or no current row,
// gives an empty text.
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
  // The call stands before the || so that it runs for each number; the other way round, the first
  // deletion that succeeds would stop the rest.
  for (const std::uint32_t n : Selection) une = WinSMS::SupprimerSMS(n) || une;
  // The display that shows them is shown again without them.
  WinAffichage::ActualiserAffichage(false, 0, 0, 1);
  return une;
}

namespace WinAffSMSEnvoyes {
void Initialiser() { Traduction::AjouterTextes(TextesSMSEnvoyes); }
}  // namespace WinAffSMSEnvoyes

}  // namespace zem
