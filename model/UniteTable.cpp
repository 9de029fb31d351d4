#include "model/UniteTable.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "framework/Exceptions.h"
#include "framework/Format.h"
#include "framework/Garde.h"
#include "framework/MethodesChaine.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "store/NetBases.h"
#include "store/WinFichier.h"
#include "store/Xi.h"
#include "ui/controls/VclDialogue.h"

namespace zem {

namespace {

std::size_t IndiceBase(std::int32_t base) {
  if (base < 0 || base >= NetBase::NombreBases)
    throw std::out_of_range("numéro de base hors limites");
  return static_cast<std::size_t>(base);
}

std::size_t BaseCourante() { return IndiceBase(NetBase::BaseCourante); }

// Little-endian integers of 1 to 8 bytes.
std::uint64_t LireNonSigne(const std::uint8_t* p, std::uint32_t n) {
  std::uint64_t v = 0;
  for (std::uint32_t i = 0; i < n && i < 8; ++i) v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
  return v;
}

std::int64_t LireSigne(const std::uint8_t* p, std::uint32_t n) {
  const std::uint64_t v = LireNonSigne(p, n);
  if (n == 0 || n >= 8) return static_cast<std::int64_t>(v);
  const std::uint64_t signe = std::uint64_t{1} << (8 * n - 1);
  return static_cast<std::int64_t>((v ^ signe) - signe);
}

void EcrireEntier(std::uint8_t* p, std::uint32_t n, std::uint64_t v) {
  for (std::uint32_t i = 0; i < n && i < 8; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint64_t LireValeur(const std::uint8_t* p, std::uint32_t n, TGenreCodec genre) {
  return genre == TGenreCodec::Entier ? static_cast<std::uint64_t>(LireSigne(p, n))
                                      : LireNonSigne(p, n);
}

// A counted string from one capacity to another: the length cut to both.
void CopierChaine(std::uint8_t* vers, std::uint32_t tailleVers, const std::uint8_t* de,
                  std::uint32_t tailleDe) {
  if (tailleVers == 0 || tailleDe == 0) return;
  const std::uint32_t n = std::min<std::uint32_t>({de[0], tailleDe - 1, tailleVers - 1});
  vers[0] = static_cast<std::uint8_t>(n);
  std::memcpy(vers + 1, de + 1, n);
}

std::uint32_t Lire32(const void* article, std::uint32_t memoire) {
  std::uint32_t v;
  std::memcpy(&v, static_cast<const std::uint8_t*>(article) + memoire, sizeof v);
  return v;
}

void Ecrire32(void* article, std::uint32_t memoire, std::uint32_t v) {
  std::memcpy(static_cast<std::uint8_t*>(article) + memoire, &v, sizeof v);
}

constexpr std::uint32_t DecalagePosition = 0;
constexpr std::uint32_t DecalageIdent = 4;

void Modifiee() {
  if (UniteTable::SignalerBaseModifiee) UniteTable::SignalerBaseModifiee();
}

// Pushes a command code for the time of a scope.
class TCommande {
 public:
  explicit TCommande(std::uint32_t code) { WinTraitement::EmpilerCommande(code); }
  ~TCommande() { WinTraitement::DepilerTraitement(); }
  TCommande(const TCommande&) = delete;
  TCommande& operator=(const TCommande&) = delete;
};

// Saves a store's position for the time of a scope.
class TPositionGardee {
 public:
  explicit TPositionGardee(void* handle) : handle_(handle) { Xi::SauverPosition(handle_); }
  ~TPositionGardee() { Xi::RestaurerPosition(handle_); }
  TPositionGardee(const TPositionGardee&) = delete;
  TPositionGardee& operator=(const TPositionGardee&) = delete;

 private:
  void* handle_;
};

}  // namespace

// ---------------------------------------------------------------------------
// Version bounds, references, raw tables

bool TBorneVersion::Apres(const TypeVersion& version) const {
  if (Nombre <= 0) return false;
  return Version::EstAnterieure(version, Numeros[0], Numeros[1], Numeros[2], Numeros[3], Nombre);
}

TUniteTable* TReferenceTable::CibleDe(const void* article) const {
  if (CibleSelon) return CibleSelon(article);
  return Cible ? &Cible() : nullptr;
}

TDescriptionTable DescriptionBrute(std::string_view nom, std::uint32_t taille,
                                   TBorneVersion lisibleDepuis) {
  TDescriptionTable d;
  d.Nom = std::string(nom);
  d.Mot = d.Nom;
  d.MotInconnu = d.Nom;
  d.Libelle = "la table " + d.Nom;
  d.TailleArticle = DecalageIdent + taille;
  TDisposition disposition;
  disposition.Taille = taille;
  disposition.Champs.push_back({TGenreCodec::Octets, DecalageIdent, taille, 0, taille, 0});
  d.Dispositions.push_back(std::move(disposition));
  d.LectureImpossibleAvant = lisibleDepuis;
  d.Brute = true;
  return d;
}

// ---------------------------------------------------------------------------
// The unit

TUniteTable::TUniteTable(TDescriptionTable description) : d_(std::move(description)) {
  Valider();
  std::uint32_t taille = 0;
  for (const TDisposition& d : d_.Dispositions) taille = std::max(taille, d.Taille);
  tamponDisque_.assign(taille, 0);
  travail_.assign(d_.TailleArticle, 0);
}

void TUniteTable::Valider() const {
  const auto erreur = [this](const std::string& quoi) {
    throw std::logic_error(d_.Nom + " : " + quoi);
  };
  if (d_.Nom.empty() || d_.Nom.size() > NetBase::LongueurNomTable) erreur("nom de table invalide");
  if (d_.TailleArticle < DecalageIdent + 4) erreur("article trop petit");
  if (d_.Dispositions.empty()) erreur("aucune disposition");
  if (d_.Dispositions[0].Borne.Definie()) erreur("la disposition courante a une borne");
  for (std::size_t i = 0; i < d_.Dispositions.size(); ++i) {
    const TDisposition& d = d_.Dispositions[i];
    if (d.Taille == 0) erreur("disposition vide");
    if (i > 0 && !d.Borne.Definie()) erreur("disposition ancienne sans borne");
    bool ident = false;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> plages;
    for (const TCodec& c : d.Champs) {
      if (c.TailleMemoire == 0 || c.Memoire + c.TailleMemoire > d_.TailleArticle)
        erreur(Format("champ hors de l'article à %d", static_cast<std::int64_t>(c.Memoire)));
      if (c.Genre == TGenreCodec::Constante) continue;
      if (c.TailleFichier == 0 || c.Fichier + c.TailleFichier > d.Taille)
        erreur(Format("champ hors de l'enregistrement à %d", static_cast<std::int64_t>(c.Fichier)));
      if ((c.Genre == TGenreCodec::Entier || c.Genre == TGenreCodec::Cardinal) &&
          (c.TailleFichier > 8 || c.TailleMemoire > 8))
        erreur("entier de plus de 8 octets");
      if (c.Genre == TGenreCodec::Reference && (c.TailleMemoire != 4 || c.TailleFichier != 4))
        erreur("référence de taille autre que 4");
      if (c.Genre == TGenreCodec::Reference && !ReferenceEn(c.Memoire))
        erreur("référence non déclarée");
      if (c.Memoire <= DecalageIdent && c.Memoire + c.TailleMemoire >= DecalageIdent + 4)
        ident = true;
      plages.emplace_back(c.Fichier, c.Fichier + c.TailleFichier);
    }
    std::sort(plages.begin(), plages.end());
    for (std::size_t k = 1; k < plages.size(); ++k)
      if (plages[k].first < plages[k - 1].second)
        erreur(Format("champs superposés à %d", static_cast<std::int64_t>(plages[k].first)));
    if (!ident) erreur("disposition sans Ident");
  }
  for (std::size_t i = 2; i < d_.Dispositions.size(); ++i) {
    const TBorneVersion& a = d_.Dispositions[i - 1].Borne;
    const TBorneVersion& b = d_.Dispositions[i].Borne;
    const TypeVersion va =
        Version::Creer("", a.Numeros[0], a.Numeros[1], a.Numeros[2], a.Numeros[3]);
    if (!b.Apres(va)) erreur("dispositions anciennes dans le désordre");
  }
  for (const TIndexTable& index : d_.Index) {
    if (index.Segments.empty()) erreur("index sans segment");
    for (const TSegmentIndex& s : index.Segments)
      if (!s.Comparateur || s.Memoire + s.Longueur > d_.TailleArticle) erreur("segment invalide");
  }
  for (const TReferenceTable& r : d_.References)
    if ((!r.Cible && !r.CibleSelon) || r.Memoire + 4 > d_.TailleArticle)
      erreur("référence invalide");
  for (const TChampDecrit& c : d_.Champs) {
    if (c.Genre == TGenreAffichage::Texte ? !c.Texte : c.Memoire + c.Taille > d_.TailleArticle)
      erreur("champ décrit invalide : " + c.Nom);
    if (c.Genre == TGenreAffichage::Reference && !ReferenceEn(c.Memoire))
      erreur("champ décrit sans référence : " + c.Nom);
  }
}

const TReferenceTable* TUniteTable::ReferenceEn(std::uint32_t memoire) const {
  for (const TReferenceTable& r : d_.References)
    if (r.Memoire == memoire) return &r;
  return nullptr;
}

void* TUniteTable::Handle() const { return handles_[BaseCourante()]; }

void* TUniteTable::HandleDe(std::int32_t base) const { return handles_[IndiceBase(base)]; }

TNetXi* TUniteTable::TableXi() const { return tables_[BaseCourante()]; }

std::uint32_t TUniteTable::DernierIdent() const { return derniersIdents_[BaseCourante()]; }

void TUniteTable::LibererStocks() {
  for (void*& h : handles_)
    if (h) Xi::Detruire(h);
  Reinitialiser();
}

void TUniteTable::Reinitialiser() {
  handles_.fill(nullptr);
  tables_.fill(nullptr);
  derniersIdents_.fill(0);
  utilisations_ = 0;
}

// ---------------------------------------------------------------------------
// Declaration and store

const TDisposition& TUniteTable::DispositionDe(const TypeVersion& version) const {
  for (std::size_t i = 1; i < d_.Dispositions.size(); ++i)
    if (d_.Dispositions[i].Borne.Apres(version)) return d_.Dispositions[i];
  return d_.Dispositions[0];
}

void TUniteTable::Declarer() {
  TNetBase* base = NetBase::Courante();
  if (!base) return;
  const std::size_t b = BaseCourante();
  const TDisposition& disposition = DispositionDe(Version::VersionBase);
  TNetXi* t = base->DeclarerTable(tamponDisque_.data(), TAccesHandle::De(&handles_[b]),
                                  disposition.Taille, d_.Nom);
  tables_[b] = t;
  // Every step is set again: nothing of an earlier declaration survives.
  t->SurCreerStock = [this](TNetXi&) { DefinirIndex(); };
  if (!d_.SansReinitialisation) t->SurCreerParDefaut = [this](TNetXi&) { CreerParDefaut(); };
  t->SurFixerDernierIdent = [this](std::uint32_t v) { return FixerDernierIdent(v); };
  t->SurDernierIdent = [this](std::uint32_t& v) { return LireDernierIdent(v); };
  const TDisposition* lue = &disposition;
  if (d_.LectureImpossibleAvant.Apres(Version::VersionBase)) {
    // The file holds this table in a layout that is not known: its records
    // cannot be taken, and none may be lost, so the read fails.
    const TypeVersion v = Version::VersionBase;
    t->SurLire = [this, v](const void*, void*, std::int32_t, std::int32_t passe) -> bool {
      if (passe == 2) return true;
      throw EZem(
          Format("la table %s d'une base de la version %d.%d.%d.%d ne peut pas encore être lue",
                 d_.Nom, v.Version, v.SousVersion, v.Release, v.SousRelease));
    };
  } else {
    t->SurLire = [this, lue](const void* fichier, void* article, std::int32_t position,
                             std::int32_t passe) {
      return Lire(*lue, fichier, article, position, passe);
    };
  }
  t->SurEcrire = [this](void* article, void* fichier, std::int32_t position, std::int32_t passe) {
    return Ecrire(article, fichier, position, passe);
  };
  t->SurChercherParPosition = [this](std::int32_t position) { return AllerADePosition(position); };
  t->SurVerifierTable = [this](bool corriger, bool signaler) {
    return VerifierTable(corriger, signaler);
  };
  if (!d_.Brute)
    t->SurFusionner = [this](TNetXi& source, TNetXi& cible, TContexteFusion& contexte) {
      return Fusionner(source, cible, contexte);
    };
  t->SurAvantLecture = disposition.AvantLecture;
  t->SurApresLectureArticle = disposition.ApresLectureArticle;
  t->SurApresLecture = d_.ApresLecture;
  t->SurVerifierFusion = d_.VerifierFusion;
  t->SurApresFusion = d_.ApresFusion;
  t->SurAvantDestruction = d_.AvantDestruction;
  t->ModesDeFusion = d_.ModesDeFusion;
}

void TUniteTable::DefinirIndex() {
  const std::size_t b = BaseCourante();
  derniersIdents_[b] = 0;
  if (handles_[b]) {
    Xi::Detruire(handles_[b]);
    handles_[b] = nullptr;
  }
  void* h = nullptr;
  Xi::Creer(h, 0, d_.TailleArticle, static_cast<std::uint32_t>(2 + d_.Index.size()));
  handles_[b] = h;
  if (!h) return;
  auto* tampon = static_cast<std::uint8_t*>(h);
  Xi::DefinirIndex(h, 1, 1, true);
  Xi::DefinirSegment(h, 1, 1, tampon + DecalageIdent, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirIndex(h, 2, 1, false);
  Xi::DefinirSegment(h, 2, 1, tampon + DecalagePosition, 4, Comparai::ComparaisonEntiersLongs);
  std::uint32_t k = 3;
  for (const TIndexTable& index : d_.Index) {
    Xi::DefinirIndex(h, k, static_cast<std::uint32_t>(index.Segments.size()), index.Unique);
    std::uint32_t j = 1;
    for (const TSegmentIndex& s : index.Segments)
      Xi::DefinirSegment(h, k, j++, tampon + s.Memoire, s.Longueur, s.Comparateur);
    ++k;
  }
}

bool TUniteTable::FixerDernierIdent(std::uint32_t valeur) {
  derniersIdents_[BaseCourante()] = valeur;
  return true;
}

bool TUniteTable::LireDernierIdent(std::uint32_t& valeur) const {
  valeur = derniersIdents_[BaseCourante()];
  return true;
}

void TUniteTable::LeverDernierIdent(std::uint32_t ident) {
  std::uint32_t& dernier = derniersIdents_[BaseCourante()];
  if (ident > dernier) dernier = ident;
}

void TUniteTable::Initialiser(void* article) const {
  std::memset(article, 0, d_.TailleArticle);
  if (d_.Initialiser) d_.Initialiser(article);
}

void TUniteTable::CreerParDefaut() {
  TCommande commande(Code(0, 0));
  if (d_.CreerParDefaut && Handle()) d_.CreerParDefaut();
}

// ---------------------------------------------------------------------------
// Converters

bool TUniteTable::Lire(const TDisposition& disposition, const void* fichier, void* article,
                       std::int32_t position, std::int32_t passe) {
  if (passe == 2) return true;
  const auto* f = static_cast<const std::uint8_t*>(fichier);
  // The record is decoded aside from a clean slate: nothing of the record
  // read before it, and the lookups of its references (in this very table
  // too) cannot disturb it.
  std::vector<std::uint8_t> t(d_.TailleArticle, 0);
  std::memcpy(t.data() + DecalagePosition, &position, sizeof position);
  for (const TCodec& c : disposition.Champs) {
    std::uint8_t* m = t.data() + c.Memoire;
    switch (c.Genre) {
      case TGenreCodec::Entier:
      case TGenreCodec::Cardinal:
        EcrireEntier(m, c.TailleMemoire, LireValeur(f + c.Fichier, c.TailleFichier, c.Genre));
        break;
      case TGenreCodec::Octets:
        std::memcpy(m, f + c.Fichier, std::min(c.TailleMemoire, c.TailleFichier));
        break;
      case TGenreCodec::Chaine:
        CopierChaine(m, c.TailleMemoire, f + c.Fichier, c.TailleFichier);
        break;
      case TGenreCodec::Constante:
        EcrireEntier(m, c.TailleMemoire, static_cast<std::uint64_t>(c.Valeur));
        break;
      case TGenreCodec::Reference: {
        const std::uint32_t ident = static_cast<std::uint32_t>(LireNonSigne(f + c.Fichier, 4));
        const TReferenceTable& r = *ReferenceEn(c.Memoire);
        std::uint32_t numero = 0;
        TUniteTable* cible = r.CibleDe(t.data());
        if (cible && !(ident == 0 && r.PeutEtreVide)) {
          numero = cible->NumeroDIdent(ident);
          // A record that refers to a record that no longer exists is left out.
          if (numero == 0) return false;
        }
        Ecrire32(t.data(), c.Memoire, numero);
        break;
      }
    }
  }
  if (disposition.ApresDecodage && !disposition.ApresDecodage(f, t.data())) return false;
  LeverDernierIdent(Lire32(t.data(), DecalageIdent));
  std::memcpy(article, t.data(), d_.TailleArticle);
  return true;
}

bool TUniteTable::Ecrire(void* article, void* fichier, std::int32_t position, std::int32_t passe) {
  if (passe == 2) return true;
  auto* f = static_cast<std::uint8_t*>(fichier);
  const std::vector<std::uint8_t> t(static_cast<const std::uint8_t*>(article),
                                    static_cast<const std::uint8_t*>(article) + d_.TailleArticle);
  for (const TCodec& c : d_.Dispositions[0].Champs) {
    const std::uint8_t* m = t.data() + c.Memoire;
    switch (c.Genre) {
      case TGenreCodec::Entier:
      case TGenreCodec::Cardinal:
        EcrireEntier(f + c.Fichier, c.TailleFichier, LireValeur(m, c.TailleMemoire, c.Genre));
        break;
      case TGenreCodec::Octets:
        std::memcpy(f + c.Fichier, m, std::min(c.TailleMemoire, c.TailleFichier));
        break;
      case TGenreCodec::Chaine:
        CopierChaine(f + c.Fichier, c.TailleFichier, m, c.TailleMemoire);
        break;
      case TGenreCodec::Constante:
        break;
      case TGenreCodec::Reference: {
        const std::uint32_t numero = Lire32(t.data(), c.Memoire);
        TUniteTable* cible = ReferenceEn(c.Memoire)->CibleDe(t.data());
        EcrireEntier(f + c.Fichier, 4, numero != 0 && cible ? cible->Ident(numero) : 0);
        break;
      }
    }
  }
  std::memcpy(static_cast<std::uint8_t*>(article) + DecalagePosition, &position, sizeof position);
  return true;
}

// ---------------------------------------------------------------------------
// Lookups

bool TUniteTable::EstParDefaut() const {
  const void* h = Handle();
  if (!h || !d_.EstParDefaut || Xi::NumeroCourant(h) == 0) return false;
  return d_.EstParDefaut(h);
}

bool TUniteTable::AllerAuParDefaut() {
  if (!Handle() || !d_.AllerAuParDefaut) return false;
  return d_.AllerAuParDefaut();
}

std::uint32_t TUniteTable::NumeroParDefaut() {
  void* h = Handle();
  if (!h || !d_.AllerAuParDefaut) return 0;
  TPositionGardee garde(h);
  return AllerAuParDefaut() ? Xi::NumeroCourant(h) : 0;
}

bool TUniteTable::AllerA(std::uint32_t numero) {
  void* h = Handle();
  return h && Xi::AllerA(h, numero);
}

bool TUniteTable::ChercherExact(std::uint32_t index) {
  void* h = Handle();
  if (!h) return false;
  Xi::Chercher(h, index);
  return Xi::Statut == Xi::StatutTrouve;
}

bool TUniteTable::AllerADIdent(std::uint32_t ident) {
  void* h = Handle();
  if (!h) return false;
  Ecrire32(h, DecalageIdent, ident);
  return ChercherExact(1);
}

bool TUniteTable::AllerADePosition(std::int32_t position) {
  void* h = Handle();
  if (!h) return false;
  std::memcpy(static_cast<std::uint8_t*>(h) + DecalagePosition, &position, sizeof position);
  return ChercherExact(2);
}

std::uint32_t TUniteTable::Ident(std::uint32_t numero) {
  void* h = Handle();
  if (!h || numero == 0) return 0;
  TPositionGardee garde(h);
  return Xi::AllerA(h, numero) ? Lire32(h, DecalageIdent) : 0;
}

std::uint32_t TUniteTable::NumeroDIdent(std::uint32_t ident) {
  void* h = Handle();
  if (!h) return 0;
  TPositionGardee garde(h);
  return AllerADIdent(ident) ? Xi::NumeroCourant(h) : 0;
}

bool TUniteTable::Existe(std::uint32_t numero) {
  void* h = Handle();
  if (!h || numero == 0) return false;
  TPositionGardee garde(h);
  return Xi::AllerA(h, numero);
}

bool TUniteTable::ExisteIdent(std::uint32_t ident) { return NumeroDIdent(ident) != 0; }

std::uint32_t TUniteTable::Nombre() const { return Xi::NombreArticles(Handle()); }

std::uint32_t TUniteTable::NumeroCourant() const {
  const void* h = Handle();
  return h ? Xi::NumeroCourant(h) : 0;
}

bool TUniteTable::Parcourir(std::uint32_t index, const std::function<bool()>& action,
                            const std::function<bool()>& filtre) {
  void* h = Handle();
  if (!h || !action) return false;
  TMethodeBooleenne a = [&](void*) { return action(); };
  TMethodeBooleenne f;
  if (filtre) f = [&](void*) { return filtre(); };
  return Xi::ParcourirMethode(h, index, nullptr, a, f, nullptr, true);
}

bool TUniteTable::ParcourirDe(std::uint32_t memoire, std::uint32_t numero,
                              const std::function<bool()>& action) {
  return Parcourir(0, action, [&] { return Lire32(Handle(), memoire) == numero; });
}

// ---------------------------------------------------------------------------
// Changes

std::uint32_t TUniteTable::Code(std::uint8_t action, std::uint8_t variant) const {
  return 0x80000000u | (static_cast<std::uint32_t>(d_.Code) << 16) |
         (static_cast<std::uint32_t>(action) << 8) | variant;
}

bool TUniteTable::InsererCourant() {
  void* h = Handle();
  if (!h) return false;
  NetBases::DebutModification(1, 1);
  const std::uint32_t ident = DernierIdent() + 1;
  Ecrire32(h, DecalageIdent, ident);
  const bool ok = Xi::Inserer(h);
  if (ok) {
    derniersIdents_[BaseCourante()] = ident;
    if (TNetXi* t = TableXi()) t->EcrireModification(0, 0);
    Modifiee();
  }
  NetBases::FinModification(0);
  return ok;
}

bool TUniteTable::Creer(const std::function<void(void* article)>& remplir) {
  void* h = Handle();
  if (!h) return false;
  TCommande commande(Code(1, 0));
  NetBases::DebutModification(1, 1);
  Initialiser(h);
  if (remplir) remplir(h);
  const bool ok = InsererCourant();
  NetBases::FinModification(0);
  if (ok && d_.ApresCreation) d_.ApresCreation();
  return ok;
}

bool TUniteTable::ModifierCourant(std::uint8_t champ,
                                  const std::function<bool(const void* article)>& verifier,
                                  const std::function<void(void* article)>& ecrire,
                                  const std::function<void()>& effets) {
  void* h = Handle();
  if (!h) return false;
  if (EstParDefaut() && !d_.ChampsModifiablesParDefaut.Contient(champ)) return false;
  TCommande commande(Code(2, champ));
  if (verifier && !verifier(h)) return false;
  NetBases::DebutModification(1, 1);
  ecrire(h);
  const bool ok = Xi::Modifier(h);
  if (ok) {
    std::int32_t position;
    std::memcpy(&position, static_cast<const std::uint8_t*>(h) + DecalagePosition, sizeof position);
    if (TNetXi* t = TableXi()) t->EcrireModification(1, position);
    if (effets) effets();
    Modifiee();
  } else if (const std::uint32_t n = Xi::NumeroCourant(h)) {
    // The buffer goes back to the record as the store keeps it.
    const std::int32_t statut = Xi::Statut;
    Xi::AllerA(h, n);
    Xi::Statut = statut;
  }
  NetBases::FinModification(0);
  return ok;
}

bool TUniteTable::AppliquerA(std::uint32_t numero, const std::function<bool()>& action) {
  void* h = Handle();
  if (!h) return false;
  TPositionGardee garde(h);
  return Xi::AllerA(h, numero) && action();
}

bool TUniteTable::AppliquerAux(TListeNumeros& liste, const std::function<bool()>& action) {
  void* h = Handle();
  if (liste.Nombre == 0) return true;
  if (!h) return false;
  TPositionGardee garde(h);
  bool un = false;
  for (std::uint32_t rang = liste.Nombre; rang >= 1; --rang) {
    if (Xi::AllerA(h, liste.Valeur(rang)) && action()) {
      Traces::SupprimerAuRang(rang, liste);
      un = true;
    }
  }
  return un;
}

bool TUniteTable::ModifierListe(TListeNumeros& liste, std::uint8_t champListe,
                                const std::function<bool()>& action) {
  if (liste.Nombre == 0) return true;
  TCommande commande(Code(2, champListe));
  NetBases::DebutModification(1, 1);
  const bool ok = AppliquerAux(liste, action);
  NetBases::FinModification(0);
  return ok;
}

bool TUniteTable::SupprimerCourant(bool forcer) {
  void* h = Handle();
  if (!h || Xi::NumeroCourant(h) == 0) return false;
  if (!forcer && EstParDefaut()) return false;
  TCommande commande(Code(3, 0));
  const std::uint32_t numero = Xi::NumeroCourant(h);
  Xi::SauverPosition(h);
  NetBases::DebutModification(1, 1);
  bool ok = Xi::RestaurerPosition(h) && Xi::NumeroCourant(h) == numero;
  if (ok) {
    if (d_.Cascade) {
      d_.Cascade();
      // The cascade may have moved the store: back to the record, which it may
      // also have deleted.
      ok = Xi::AllerA(h, numero);
    }
  }
  if (ok) {
    std::int32_t position;
    std::memcpy(&position, static_cast<const std::uint8_t*>(h) + DecalagePosition, sizeof position);
    if (TNetXi* t = TableXi()) t->EcrireModification(2, position);
    ok = Xi::Supprimer(h);
    if (ok) Modifiee();
  }
  NetBases::FinModification(0);
  if (ok && d_.ApresSuppression) d_.ApresSuppression(numero);
  return ok;
}

bool TUniteTable::Supprimer(std::uint32_t numero, bool forcer) {
  return AppliquerA(numero, [&] { return SupprimerCourant(forcer); });
}

bool TUniteTable::SupprimerListe(TListeNumeros& liste) {
  if (liste.Nombre == 0) return true;
  TCommande commande(Code(3, 1));
  NetBases::DebutModification(1, 1);
  const bool ok = AppliquerAux(liste, [&] { return SupprimerCourant(false); });
  NetBases::FinModification(0);
  return ok;
}

std::uint32_t TUniteTable::Utilisations(std::uint32_t masque) {
  std::uint32_t r = 0;
  if ((masque & 1u) && EstParDefaut()) r |= 1u;
  for (const TUtilisation& u : d_.Utilisations) {
    if (u.Bit <= 0 || u.Bit > 31) continue;
    const std::uint32_t bit = 1u << u.Bit;
    if ((masque & bit) && u.Test && u.Test()) r |= bit;
  }
  utilisations_ = r;
  return r;
}

// ---------------------------------------------------------------------------
// Checks

void TUniteTable::Signaler(const std::string& texte) {
  VclDialogue::AfficherMessage(true, texte, "", gmMessage, BoutonsDeValeur(1u << mdbOk), nullptr, 0,
                               0, 0, true);
}

bool TUniteTable::ReferenceValide(const TReferenceTable& reference) {
  const void* h = Handle();
  const std::uint32_t numero = Lire32(h, reference.Memoire);
  if (numero == 0 && reference.PeutEtreVide) return true;
  TUniteTable* cible = reference.CibleDe(h);
  return !cible || cible->Existe(numero);
}

bool TUniteTable::VerifierReferenceCourante(const TReferenceTable& reference, bool corriger,
                                            bool signaler) {
  if (!Handle() || NumeroCourant() == 0) return false;
  if (ReferenceValide(reference)) return true;
  const std::string description = DecrireCourant(d_.ChampsIdentification, {}, 0, false, false);
  if (signaler) Signaler(reference.Nom + " incorrect pour " + d_.Libelle + " " + description);
  if (!corriger) return false;
  if (reference.Champ >= 0) {
    TUniteTable* cible = reference.CibleDe(Handle());
    const std::uint32_t parDefaut = cible ? cible->NumeroParDefaut() : 0;
    ModifierCourant(
        static_cast<std::uint8_t>(reference.Champ),
        [&](const void*) {
          return (parDefaut == 0 && reference.PeutEtreVide) || (cible && cible->Existe(parDefaut));
        },
        [&](void* a) { Ecrire32(a, reference.Memoire, parDefaut); });
    if (ReferenceValide(reference)) return false;
  }
  if (signaler) Signaler("Correction impossible pour " + d_.Libelle + " " + description);
  SupprimerCourant(false);
  return false;
}

bool TUniteTable::VerifierCourant(bool corriger, bool signaler) {
  for (const TReferenceTable& r : d_.References)
    if (!VerifierReferenceCourante(r, corriger, signaler)) return false;
  if (d_.VerifierAutres) return d_.VerifierAutres(corriger, signaler);
  return true;
}

bool TUniteTable::VerifierParDefaut(bool corriger, bool signaler) {
  return !d_.VerifierParDefaut || d_.VerifierParDefaut(corriger, signaler);
}

bool TUniteTable::VerifierTable(bool corriger, bool signaler) {
  if (!VerifierParDefaut(corriger, signaler)) return false;
  bool tous = true;
  Parcourir(0, [&] {
    if (!VerifierCourant(corriger, signaler)) tous = false;
    return false;
  });
  return tous;
}

// ---------------------------------------------------------------------------
// Dumps

std::string TUniteTable::TexteChamp(int numero, bool enIdents) const {
  const auto* a = static_cast<const std::uint8_t*>(Handle());
  switch (numero) {
    case 0:
      return Format("N°%d;", NumeroCourant());
    case 1:
      return Format("Position = %8X;", Lire32(a, DecalagePosition));
    case 2:
      return Format("Ident = %d;", Lire32(a, DecalageIdent));
    default:
      break;
  }
  const std::size_t rang = static_cast<std::size_t>(numero - 3);
  if (rang >= d_.Champs.size()) return std::string();
  const TChampDecrit& c = d_.Champs[rang];
  const std::uint8_t* m = a + c.Memoire;
  std::string valeur;
  switch (c.Genre) {
    case TGenreAffichage::Chaine: {
      const std::uint32_t n = c.Taille == 0 ? 0 : std::min<std::uint32_t>(m[0], c.Taille - 1);
      valeur.reserve(n + 2);
      valeur += '\'';
      valeur.append(reinterpret_cast<const char*>(m + 1), n);
      valeur += '\'';
      break;
    }
    case TGenreAffichage::Entier:
      valeur = IntToStr(LireSigne(m, c.Taille));
      break;
    case TGenreAffichage::Cardinal:
      valeur = IntToStr(
          static_cast<std::int64_t>(LireNonSigne(m, std::min<std::uint32_t>(c.Taille, 4))));
      break;
    case TGenreAffichage::Booleen:
      valeur = TMethodesConversionChaine::BooleenEnChaine(LireNonSigne(m, c.Taille) != 0);
      break;
    case TGenreAffichage::Reference: {
      std::uint32_t v = Lire32(a, c.Memoire);
      if (enIdents) {
        TUniteTable* cible = ReferenceEn(c.Memoire)->CibleDe(a);
        v = cible ? cible->Ident(v) : 0;
      }
      valeur = IntToStr(v);
      break;
    }
    case TGenreAffichage::Texte:
      valeur = c.Texte(a);
      break;
  }
  return c.Nom + " = " + valeur + ";";
}

std::string TUniteTable::DecrireCourant(const TEnsembleChamps& champs, std::string_view texte,
                                        int indentation, bool enIdents, bool avecReferences) {
  std::string r = Format("%*s", indentation, d_.Mot);
  if (!Handle()) return r;
  if (!champs.Vide()) {
    r += " :";
    for (int n = 0; n <= 255; ++n)
      if (champs.Contient(n)) {
        r += ' ';
        r += TexteChamp(n, enIdents);
      }
  }
  if (!texte.empty()) {
    r += ' ';
    r += texte;
  }
  if (avecReferences) {
    // The values first: the dumps of the records referred to move their
    // tables, this one included.
    const std::vector<std::uint8_t> article(Tampon(), Tampon() + d_.TailleArticle);
    for (std::size_t i = 0; i < d_.Champs.size(); ++i) {
      const TChampDecrit& c = d_.Champs[i];
      if (c.Genre != TGenreAffichage::Reference || !champs.Contient(static_cast<int>(i + 3)))
        continue;
      const TReferenceTable& ref = *ReferenceEn(c.Memoire);
      TUniteTable* cible = ref.CibleDe(article.data());
      if (!cible) continue;
      const TEnsembleChamps sesChamps =
          ref.ChampsDescription.Vide() ? cible->Description().ChampsLibelle : ref.ChampsDescription;
      r += "\r\n";
      r += cible->Decrire(Lire32(article.data(), c.Memoire), sesChamps, {}, indentation + 2,
                          enIdents, avecReferences);
    }
  }
  return r;
}

std::string TUniteTable::Decrire(std::uint32_t numero, const TEnsembleChamps& champs,
                                 std::string_view texte, int indentation, bool enIdents,
                                 bool avecReferences) {
  void* h = Handle();
  if (h && numero != 0) {
    TPositionGardee garde(h);
    if (Xi::AllerA(h, numero))
      return DecrireCourant(champs, texte, indentation, enIdents, avecReferences);
  }
  std::string r = Format("%*s", indentation, "") + d_.MotInconnu + Format(" N°%d inconnu", numero);
  if (!texte.empty()) {
    r += ' ';
    r += texte;
  }
  return r;
}

// ---------------------------------------------------------------------------
// Merge

bool TUniteTable::Fusionner(TNetXi& source, TNetXi& cible, TContexteFusion& contexte) {
  if (contexte.ModeCourant == 0)
    return !d_.FusionPhase0 || d_.FusionPhase0(source, cible, contexte);
  void* hs = source.Handle();
  if (!hs) return true;
  // The target base is current while its records are written, and the one
  // current before is back on every path.
  TGarde<std::int32_t> visite(NetBase::BaseCourante, contexte.BaseCible);
  if (!Handle()) return true;
  TMethodeBooleenne action = [&](void*) {
    FusionnerArticle(hs, contexte);
    return false;
  };
  Xi::ParcourirMethode(hs, 0, nullptr, action, {}, nullptr, true);
  return true;
}

bool TUniteTable::FusionnerArticle(void* source, const TContexteFusion& contexte) {
  const std::uint32_t numeroSource = Xi::NumeroCourant(source);
  std::vector<std::uint8_t> a(static_cast<const std::uint8_t*>(source),
                              static_cast<const std::uint8_t*>(source) + d_.TailleArticle);
  // Each reference becomes the record that stands for its source record in
  // this base; a record whose reference has none is left out.
  for (const TReferenceTable& r : d_.References) {
    std::uint32_t numero = Lire32(a.data(), r.Memoire);
    if (numero == 0 && r.PeutEtreVide) continue;
    TUniteTable* cible = r.CibleDe(a.data());
    if (!cible) continue;
    if (!WinTranslation::TraduireReference(numero, cible->Handle())) return false;
    Ecrire32(a.data(), r.Memoire, numero);
  }
  if (d_.ConvertirPourFusion) d_.ConvertirPourFusion(a.data(), contexte);
  if (d_.ChampExtraction >= 0) a[static_cast<std::size_t>(d_.ChampExtraction)] = 1;
  // A copy has no slot in this base's file yet.
  const std::int32_t aucune = 0;
  std::memcpy(a.data() + DecalagePosition, &aucune, sizeof aucune);
  void* h = Handle();
  std::memcpy(h, a.data(), d_.TailleArticle);
  std::uint32_t copie = 0;
  if (InsererCourant()) {
    copie = NumeroCourant();
  } else if (Xi::Statut == Xi::StatutDoublon) {
    // The record that holds the key already stands for it, with its own fields.
    const std::uint32_t index = static_cast<std::uint32_t>(Xi::IndexViole);
    const bool trouve = d_.AllerALaCleDeFusion ? d_.AllerALaCleDeFusion() : ChercherExact(index);
    if (trouve) copie = NumeroCourant();
  }
  if (copie == 0) return false;
  WinTranslation::MemoriserCorrespondance(h, numeroSource, copie);
  return true;
}

// ---------------------------------------------------------------------------
// Old-format files

void TUniteTable::LireAncienFormat(TFluxFichier& flux, std::uint32_t nombre, bool stocker) {
  if (d_.LireAncienFormat)
    d_.LireAncienFormat(flux, nombre, stocker);
  else
    LireArticlesAncienFormat(flux, nombre, stocker);
}

void TUniteTable::LireArticlesAncienFormat(TFluxFichier& flux, std::uint32_t nombre, bool stocker) {
  const TDisposition& courante = d_.Dispositions[0];
  std::vector<std::uint8_t> fichier(courante.Taille);
  for (std::uint32_t i = 0; i < nombre; ++i) {
    if (!flux.Lire(fichier.data(), fichier.size()))
      throw EReadZemError("Le fichier s'arrête au milieu de la table " + d_.Nom + ".");
    void* h = Handle();
    if (!stocker || !h) continue;
    if (!Lire(courante, fichier.data(), h, 0, 0)) continue;
    Xi::Inserer(h);
    if (UniteTable::VerifierLecture) UniteTable::VerifierLecture();
  }
}

bool TUniteTable::InsererAncien(std::uint32_t rang) {
  if (!InsererCourant()) {
    Xi::Statut = Xi::StatutDoublon;
    return false;
  }
  WinTranslation::MemoriserCorrespondance(Handle(), rang, NumeroCourant());
  return true;
}

// ---------------------------------------------------------------------------

namespace UniteTable {

void Initialiser() {
  SignalerBaseModifiee = &WinFichier::SignalerBaseModifiee;
  VerifierLecture = [] {
    if (Xi::Statut < 0)
      throw EReadZemError("Un enregistrement de l'ancien format n'a pas pu être stocké.");
  };
}

}  // namespace UniteTable

}  // namespace zem
