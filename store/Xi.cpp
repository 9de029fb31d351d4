// The record store.
//
// Layout. One zero-filled allocation holds the header (TStockXi) and, just
// after it, the record buffer whose address is the handle. Records live in
// blocks of TailleBloc bytes (at most 256 KiB); record N is in block
// (N-1) div ArticlesParBloc at ((N-1) mod ArticlesParBloc) x TailleArticle.
// Blocks are added as numbers grow and freed only from the end, so a stored
// record never moves. Each index keeps the record numbers in key order.
//
// Invariants (checked by VerifierInvariants):
//  1. TailleArticle is even; ArticlesParBloc = TailleBloc div TailleArticle;
//     Capacite = NombreBlocs x ArticlesParBloc.
//  2. The live numbers and the free numbers together are exactly 1 to
//     NombreArticles + number of free numbers; the free list is sorted,
//     without repeats, and every free number is below the highest live one.
//  3. The blocks are exactly those that hold numbers up to the highest live
//     one; each block counts its live records; a free slot is all zeros.
//  4. Each index holds every live number once, in key order, equal keys by
//     record number; a unique index holds no two equal keys. Entries past the
//     used ones are zero.
//  5. NumeroCourant is 0 (then ArticleCourant is nil) or a live number whose
//     slot ArticleCourant addresses.
//  6. When IndexCourant is an index and a record is current, RangCourant is
//     its rank in that index.
//
// Searches. Every positioning, ranking, insert, delete and update goes
// through Rechercher, a binary search for the first entry not below (key,
// number). A comparator's answer is read as "above" only when it is exactly 1.
// Each index remembers the rank of its last successful search, checked
// against the number before use, so that walking with Suivant costs no
// search. Index 0 is searched by number alone, inside the few ranks that the
// free numbers allow.
//
// Memory. Whatever a change needs is obtained before anything is changed, so
// that a failure leaves the store as it was (status -6); giving memory back
// is an economy that may be skipped.

#include "store/Xi.h"

#include <cstring>
#include <new>
#include <vector>

#include "framework/Assertion.h"
#include "store/Memoire.h"

namespace zem::Xi {

thread_local constinit std::int32_t Statut = 0;
thread_local constinit std::int32_t IndexViole = 0;

namespace {

constexpr std::size_t kDecalageTampon = (sizeof(TStockXi) + 15) / 16 * 16;
constexpr std::uint64_t kTailleBlocMaximale = 262144;
constexpr std::uint64_t kMaximumParDefaut = 1024;

TStockXi& Stock(const void* handle) {
  return *reinterpret_cast<TStockXi*>(static_cast<std::uint8_t*>(const_cast<void*>(handle)) -
                                      kDecalageTampon);
}

std::uint8_t* Tampon(const TStockXi& s) { return static_cast<std::uint8_t*>(s.Tampon); }

std::uint8_t* Adresse(const TStockXi& s, std::uint32_t numero) {
  const std::uint32_t i = numero - 1;
  return s.Blocs[i / s.ArticlesParBloc].Donnees +
         static_cast<std::size_t>(i % s.ArticlesParBloc) * s.TailleArticle;
}

TBlocXi& BlocDe(const TStockXi& s, std::uint32_t numero) {
  return s.Blocs[(numero - 1) / s.ArticlesParBloc];
}

std::size_t Octets(std::uint64_t nombre) {
  return static_cast<std::size_t>(nombre) * sizeof(std::uint32_t);
}

bool EstLibre(const TStockXi& s, std::uint32_t numero) {
  if (numero == 0) return true;
  if (static_cast<std::uint64_t>(numero) >
      static_cast<std::uint64_t>(s.NombreArticles) + s.NumerosLibres.Nombre)
    return true;
  std::uint32_t position;
  return Traces::ChercherTrie(numero, s.NumerosLibres, position);
}

bool Courant(const TStockXi& s) {
  return s.NumeroCourant != 0 && s.ArticleCourant && !EstLibre(s, s.NumeroCourant);
}

// The raw answer of the first segment that differs (0 when none does).
int ComparerCles(const TIndexXi& index, const std::uint8_t* article, const std::uint8_t* cle) {
  for (std::uint32_t j = 0; j < index.NombreSegments; ++j) {
    const TSegmentXi& segment = index.Segments[j];
    if (!segment.Comparateur) continue;
    const int c =
        segment.Comparateur(article + segment.Decalage, cle + segment.Decalage, segment.Longueur);
    if (c != 0) return c;
  }
  return 0;
}

// The rank of the first entry of index k not below (key of `cle`, numero).
std::uint32_t Rechercher(TStockXi& s, std::uint32_t k, const std::uint8_t* cle,
                         std::uint32_t numero, bool complete, bool avecCache) {
  TIndexXi& index = s.Index[k];
  const std::uint32_t n = s.NombreArticles;
  if (avecCache && index.RangCache >= 1 && index.RangCache <= n &&
      index.Numeros[index.RangCache - 1] == numero)
    return index.RangCache;
  std::int64_t lo = 0;
  std::int64_t hi = static_cast<std::int64_t>(n) + 1;
  if (k == 0 && !complete) {
    // Numbers below `numero` are live or free: its rank lies between
    // numero - (free numbers) and numero.
    hi = numero <= n ? numero : static_cast<std::int64_t>(n) + 1;
    const std::int64_t bas = static_cast<std::int64_t>(numero) - s.NumerosLibres.Nombre - 1;
    lo = bas > 0 ? bas : 0;
  }
  bool egal = false;
  while (lo + 1 < hi) {
    const std::int64_t milieu = (lo + hi) / 2;
    const std::uint32_t numeroMilieu = index.Numeros[milieu - 1];
    if (avecCache && numeroMilieu == numero) {
      hi = milieu;
      egal = true;
      break;
    }
    const int c = ComparerCles(index, Adresse(s, numeroMilieu), cle);
    if (c == 1) {
      hi = milieu;
      egal = false;
    } else if (c == 0) {
      egal = true;
      if (numeroMilieu >= numero)
        hi = milieu;
      else
        lo = milieu;
    } else {
      lo = milieu;
      egal = false;
    }
  }
  if (egal) index.RangCache = static_cast<std::uint32_t>(hi);
  return static_cast<std::uint32_t>(hi);
}

// The rank of a live record in index k. A comparator that does not give a
// total order could make the search miss the entry: it is then looked for
// one entry at a time rather than a wrong entry being moved.
std::uint32_t RangExact(TStockXi& s, std::uint32_t k, const std::uint8_t* cle, std::uint32_t numero,
                        bool complete) {
  const std::uint32_t rang = Rechercher(s, k, cle, numero, complete, true);
  const TIndexXi& index = s.Index[k];
  if (rang >= 1 && rang <= s.NombreArticles && index.Numeros[rang - 1] == numero) return rang;
  for (std::uint32_t i = 0; i < s.NombreArticles; ++i) {
    if (index.Numeros[i] == numero) {
      s.Index[k].RangCache = i + 1;
      return i + 1;
    }
  }
  return 0;
}

void AucunCourant(TStockXi& s) {
  s.NumeroCourant = 0;
  s.ArticleCourant = nullptr;
  Statut = StatutAbsent;
  std::memset(s.Tampon, 0, s.TailleArticle);
}

// Makes `numero` current and copies it into the buffer; the status compares
// its key under the current index with what the buffer held.
bool Charger(TStockXi& s, std::uint32_t numero, bool refuserLibre) {
  s.NumeroCourant = numero;
  if (numero >= 1 && numero <= s.Capacite && !(refuserLibre && EstLibre(s, numero))) {
    std::uint8_t* article = Adresse(s, numero);
    if (s.IndexCourant < 0)
      Statut = StatutTrouve;
    else
      Statut = ComparerCles(s.Index[s.IndexCourant], article, Tampon(s)) == 0 ? StatutTrouve
                                                                              : StatutAutreCle;
    std::memcpy(s.Tampon, article, s.TailleArticle);
    s.ArticleCourant = article;
    return true;
  }
  AucunCourant(s);
  return false;
}

bool AllerAuRangDe(TStockXi& s, std::uint32_t k, std::uint32_t rang) {
  s.IndexCourant = static_cast<std::int32_t>(k);
  TIndexXi& index = s.Index[k];
  if (rang >= 1 && rang <= s.NombreArticles) {
    s.RangCourant = rang;
    index.RangCache = rang;
    return Charger(s, index.Numeros[rang - 1], false);
  }
  s.RangCourant = 0;
  index.RangCache = 0;
  AucunCourant(s);
  return false;
}

std::uint32_t RangCourantDe(TStockXi& s, std::uint32_t k) {
  std::uint32_t rang = 0;
  if (static_cast<std::int32_t>(k) == s.IndexCourant)
    rang = s.RangCourant;
  else if (s.NumeroCourant != 0 && s.ArticleCourant)
    rang = RangExact(s, k, s.ArticleCourant, s.NumeroCourant, false);
  s.RangCourant = rang;
  s.IndexCourant = static_cast<std::int32_t>(k);
  return rang;
}

// No unique index may hold the buffer's key under another number than `exclu`.
bool VerifierUnicite(TStockXi& s, std::uint32_t exclu) {
  IndexViole = 0;
  for (std::uint32_t k = 1; k < s.NombreIndex; ++k) {
    TIndexXi& index = s.Index[k];
    if (!index.Unique) continue;
    const std::uint32_t rang = Rechercher(s, k, Tampon(s), 0, false, false);
    if (rang > s.NombreArticles) continue;
    const std::uint32_t numero = index.Numeros[rang - 1];
    if (numero != exclu && ComparerCles(index, Adresse(s, numero), Tampon(s)) == 0) {
      IndexViole = static_cast<std::int32_t>(k);
      return false;
    }
  }
  return true;
}

// Adds one block. Raises std::bad_alloc with the store unchanged (the index
// arrays may only have gained spare room).
void AjouterBloc(TStockXi& s) {
  const std::uint64_t capacite = static_cast<std::uint64_t>(s.Capacite) + s.ArticlesParBloc;
  if (capacite > 0xFFFFFFFEu) throw std::bad_alloc();
  for (std::uint32_t k = 0; k < s.NombreIndex; ++k) {
    TIndexXi& index = s.Index[k];
    if (index.NumerosAlloues < capacite) {
      Memoire::RedimensionnerZone(index.Numeros, Octets(index.NumerosAlloues), Octets(capacite));
      index.NumerosAlloues = static_cast<std::uint32_t>(capacite);
    }
  }
  if (s.BlocsAlloues == s.NombreBlocs) {
    Memoire::RedimensionnerZone(s.Blocs, s.BlocsAlloues * sizeof(TBlocXi),
                                (static_cast<std::size_t>(s.BlocsAlloues) + 1) * sizeof(TBlocXi));
    ++s.BlocsAlloues;
  }
  std::uint8_t* donnees = Memoire::AllouerZoneDe<std::uint8_t>(s.TailleBloc);
  s.Blocs[s.NombreBlocs] = TBlocXi{0, donnees};
  ++s.NombreBlocs;
  s.Capacite = static_cast<std::uint32_t>(capacite);
}

void LibererDernierBloc(TStockXi& s) {
  TBlocXi& bloc = s.Blocs[s.NombreBlocs - 1];
  Memoire::LibererZone(bloc.Donnees, s.TailleBloc);
  bloc.NombreArticles = 0;
  --s.NombreBlocs;
  s.Capacite -= s.ArticlesParBloc;
  for (std::uint32_t k = 0; k < s.NombreIndex; ++k) {
    TIndexXi& index = s.Index[k];
    try {
      Memoire::RedimensionnerZone(index.Numeros, Octets(index.NumerosAlloues), Octets(s.Capacite));
      index.NumerosAlloues = s.Capacite;
    } catch (const std::bad_alloc&) {
    }
  }
  try {
    Memoire::RedimensionnerZone(s.Blocs, s.BlocsAlloues * sizeof(TBlocXi),
                                s.NombreBlocs * sizeof(TBlocXi));
    s.BlocsAlloues = s.NombreBlocs;
  } catch (const std::bad_alloc&) {
  }
}

void InsererDansIndex(TIndexXi& index, std::uint32_t n, std::uint32_t rang, std::uint32_t numero) {
  std::uint32_t* e = index.Numeros;
  std::memmove(e + rang, e + rang - 1, Octets(n - (rang - 1)));
  e[rang - 1] = numero;
}

void RetirerDeIndex(TIndexXi& index, std::uint32_t n, std::uint32_t rang) {
  std::uint32_t* e = index.Numeros;
  std::memmove(e + rang - 1, e + rang, Octets(n - rang));
  e[n - 1] = 0;
}

// Frees what a store holds besides its header block; tolerates a store
// whose copy stopped part way (nil members).
void LibererContenu(TStockXi& s) {
  if (s.Blocs) {
    for (std::uint32_t b = 0; b < s.NombreBlocs; ++b)
      Memoire::LibererZone(s.Blocs[b].Donnees, s.TailleBloc);
    Memoire::LibererZone(s.Blocs, s.BlocsAlloues * sizeof(TBlocXi));
  }
  if (s.Index) {
    for (std::uint32_t k = 0; k < s.NombreIndex; ++k) {
      Memoire::LibererZone(s.Index[k].Segments, s.Index[k].NombreSegments * sizeof(TSegmentXi));
      Memoire::LibererZone(s.Index[k].Numeros, Octets(s.Index[k].NumerosAlloues));
    }
    Memoire::LibererZone(s.Index, s.NombreIndex * sizeof(TIndexXi));
  }
  Traces::LibererListe(s.NumerosLibres);
  delete s.Positions;
  s.Positions = nullptr;
}

void LibererEntete(TStockXi* s) {
  const std::size_t taille = kDecalageTampon + s->TailleArticle;
  s->~TStockXi();
  void* zone = s;
  Memoire::LibererZone(zone, taille);
}

template <class Action, class Filtre>
bool ParcourirAvec(void* handle, std::uint32_t k, Action action, bool avecFiltre, Filtre filtre,
                   bool garderPosition) {
  if (!handle) return false;
  if (garderPosition) SauverPosition(handle);
  // The list is freed and the position restored however the walk ends.
  struct Nettoyage {
    void* handle;
    bool garder;
    TListeNumeros liste{};
    ~Nettoyage() {
      Traces::LibererListe(liste);
      if (garder) RestaurerPosition(handle);
    }
  } nettoyage{handle, garderPosition};
  Traces::InitialiserListe(nettoyage.liste);

  Premier(handle, k);
  while (Statut > 0) {
    const std::uint32_t numero = NumeroCourant(handle);
    if (!avecFiltre || filtre()) Traces::AjouterEnFin(numero, nettoyage.liste);
    Suivant(handle, k);
  }
  bool resultat = false;
  for (std::uint32_t i = 1; i <= nettoyage.liste.Nombre && !resultat; ++i) {
    if (!AllerA(handle, nettoyage.liste.Valeur(i))) continue;
    if (avecFiltre && !filtre()) continue;
    resultat = action();
  }
  return resultat;
}

}  // namespace

void Creer(void*& handle, std::int32_t maximum, std::uint32_t tailleArticle,
           std::uint32_t nombreIndex) {
  handle = nullptr;
  std::uint64_t taille = static_cast<std::uint64_t>(tailleArticle) + (tailleArticle & 1u);
  if (taille == 0) taille = 2;
  const std::int32_t maximumGarde = maximum <= 0 ? -1 : maximum;
  const std::uint64_t maximumUtilise =
      maximumGarde == -1 ? kMaximumParDefaut : static_cast<std::uint64_t>(maximumGarde);
  std::uint64_t tailleBloc = maximumUtilise * taille;
  if (tailleBloc > kTailleBlocMaximale) tailleBloc = kTailleBlocMaximale;
  // A record larger than a block has a block of its own.
  if (tailleBloc < taille) tailleBloc = taille;
  const std::uint64_t nombreIndexTotal = static_cast<std::uint64_t>(nombreIndex) + 1;
  if (taille > 0x7FFFFFFFu || nombreIndexTotal > 0xFFFFu) {
    Statut = StatutMemoireInsuffisante;
    return;
  }

  void* zone = nullptr;
  TIndexXi* index = nullptr;
  TListeNumeros libres{};
  TPile* positions = nullptr;
  try {
    zone = Memoire::AllouerZone(kDecalageTampon + static_cast<std::size_t>(taille));
    index = Memoire::AllouerZoneDe<TIndexXi>(nombreIndexTotal);
    Traces::InitialiserListe(libres);
    positions = new TPile();
  } catch (const std::bad_alloc&) {
    Traces::LibererListe(libres);
    Memoire::LibererZone(index, 0);
    Memoire::LibererZone(zone, 0);
    Statut = StatutMemoireInsuffisante;
    return;
  }

  TStockXi* s = new (zone) TStockXi{};
  s->TailleBloc = static_cast<std::uint32_t>(tailleBloc);
  s->MaximumArticles = maximumGarde;
  s->TailleArticle = static_cast<std::uint32_t>(taille);
  s->ArticlesParBloc = static_cast<std::uint32_t>(tailleBloc / taille);
  s->NombreIndex = static_cast<std::uint32_t>(nombreIndexTotal);
  s->IndexCourant = -1;
  s->Tampon = static_cast<std::uint8_t*>(zone) + kDecalageTampon;
  s->Index = index;
  s->NumerosLibres = libres;
  s->Positions = positions;
  handle = s->Tampon;
  Statut = StatutEffectue;
}

void DefinirIndex(void* handle, std::uint32_t k, std::uint32_t nombreSegments, bool unique) {
  if (!handle) return;
  TStockXi& s = Stock(handle);
  // An index defined over existing records would not hold them.
  if (k == 0 || k >= s.NombreIndex || s.NombreArticles != 0) return;
  TIndexXi& index = s.Index[k];
  TSegmentXi* segments = nullptr;
  std::uint32_t* numeros = nullptr;
  try {
    segments = Memoire::AllouerZoneDe<TSegmentXi>(nombreSegments);
    numeros = Memoire::AllouerZoneDe<std::uint32_t>(s.Capacite);
  } catch (const std::bad_alloc&) {
    Memoire::LibererZone(segments, 0);
    Statut = StatutMemoireInsuffisante;
    return;
  }
  Memoire::LibererZone(index.Segments, index.NombreSegments * sizeof(TSegmentXi));
  Memoire::LibererZone(index.Numeros, Octets(index.NumerosAlloues));
  index.NombreSegments = nombreSegments;
  index.Segments = segments;
  index.Numeros = numeros;
  index.NumerosAlloues = s.Capacite;
  index.Unique = unique;
  index.RangCache = 0;
}

void DefinirSegment(void* handle, std::uint32_t k, std::uint32_t j, const void* champ,
                    std::uint32_t longueur, TComparateur comparateur) {
  if (!handle) return;
  TStockXi& s = Stock(handle);
  if (k >= s.NombreIndex) return;
  TIndexXi& index = s.Index[k];
  if (j == 0 || j > index.NombreSegments) return;
  const auto* debut = static_cast<const std::uint8_t*>(s.Tampon);
  const auto* p = static_cast<const std::uint8_t*>(champ);
  // A field outside the record would be read outside the stored records.
  if (p < debut || p >= debut + s.TailleArticle) return;
  const auto decalage = static_cast<std::uint32_t>(p - debut);
  if (static_cast<std::uint64_t>(decalage) + longueur > s.TailleArticle) return;
  index.Segments[j - 1] = TSegmentXi{comparateur, decalage, longueur};
}

void Detruire(void* handle) {
  if (!handle) return;
  TStockXi* s = &Stock(handle);
  LibererContenu(*s);
  LibererEntete(s);
}

void Copier(const void* source, void*& copie) {
  if (!source) return;
  const TStockXi& src = Stock(source);
  const std::size_t tailleEntete = kDecalageTampon + src.TailleArticle;
  void* zone = nullptr;
  try {
    zone = Memoire::AllouerZone(tailleEntete);
  } catch (const std::bad_alloc&) {
    Statut = StatutMemoireInsuffisante;
    return;
  }
  std::memcpy(zone, &src, tailleEntete);
  TStockXi* c = static_cast<TStockXi*>(zone);
  // The copy shares nothing: its members are cleared, then copied one by one.
  c->Tampon = static_cast<std::uint8_t*>(zone) + kDecalageTampon;
  c->ArticleCourant = nullptr;
  c->Index = nullptr;
  c->NumerosLibres = TListeNumeros{};
  c->Blocs = nullptr;
  c->BlocsAlloues = 0;
  c->Positions = nullptr;
  try {
    c->Index = Memoire::AllouerZoneDe<TIndexXi>(src.NombreIndex);
    for (std::uint32_t k = 0; k < src.NombreIndex; ++k) {
      const TIndexXi& si = src.Index[k];
      TIndexXi& ci = c->Index[k];
      ci.Unique = si.Unique;
      ci.RangCache = si.RangCache;
      ci.Segments = Memoire::AllouerZoneDe<TSegmentXi>(si.NombreSegments);
      ci.NombreSegments = si.NombreSegments;
      if (si.NombreSegments != 0)
        std::memcpy(ci.Segments, si.Segments, si.NombreSegments * sizeof(TSegmentXi));
      ci.Numeros = Memoire::AllouerZoneDe<std::uint32_t>(src.Capacite);
      ci.NumerosAlloues = src.Capacite;
      if (src.NombreArticles != 0) std::memcpy(ci.Numeros, si.Numeros, Octets(src.NombreArticles));
    }
    Traces::CopierListe(src.NumerosLibres, c->NumerosLibres);
    c->Blocs = Memoire::AllouerZoneDe<TBlocXi>(src.NombreBlocs);
    c->BlocsAlloues = src.NombreBlocs;
    for (std::uint32_t b = 0; b < src.NombreBlocs; ++b) {
      c->Blocs[b].Donnees = Memoire::AllouerZoneDe<std::uint8_t>(src.TailleBloc);
      std::memcpy(c->Blocs[b].Donnees, src.Blocs[b].Donnees, src.TailleBloc);
      c->Blocs[b].NombreArticles = src.Blocs[b].NombreArticles;
    }
    c->Positions = new TPile(*src.Positions);
  } catch (const std::bad_alloc&) {
    LibererContenu(*c);
    LibererEntete(c);
    Statut = StatutMemoireInsuffisante;
    return;
  }
  c->IndexCourant = -1;
  Charger(*c, c->NumeroCourant, false);
  Statut = StatutEffectue;
  copie = c->Tampon;
}

bool AllerA(void* handle, std::uint32_t numero) {
  if (!handle) {
    Statut = StatutAbsent;
    return false;
  }
  TStockXi& s = Stock(handle);
  s.IndexCourant = -1;
  return Charger(s, numero, true);
}

bool AllerAuRang(void* handle, std::uint32_t k, std::uint32_t rang) {
  if (!handle) {
    Statut = StatutAbsent;
    return false;
  }
  TStockXi& s = Stock(handle);
  if (k >= s.NombreIndex) {
    AucunCourant(s);
    return false;
  }
  return AllerAuRangDe(s, k, rang);
}

std::uint32_t Chercher(void* handle, std::uint32_t k) {
  if (!handle) {
    Statut = StatutAbsent;
    return 0;
  }
  TStockXi& s = Stock(handle);
  if (k >= s.NombreIndex) {
    AucunCourant(s);
    return 0;
  }
  const std::uint32_t rang = Rechercher(s, k, Tampon(s), 0, false, false);
  AllerAuRangDe(s, k, rang);
  return rang;
}

bool Premier(void* handle, std::uint32_t k) { return AllerAuRang(handle, k, 1); }

bool Dernier(void* handle, std::uint32_t k) {
  if (!handle) {
    Statut = StatutAbsent;
    return false;
  }
  return AllerAuRang(handle, k, Stock(handle).NombreArticles);
}

bool Suivant(void* handle, std::uint32_t k) {
  if (!handle) {
    Statut = StatutAbsent;
    return false;
  }
  TStockXi& s = Stock(handle);
  if (k >= s.NombreIndex) {
    AucunCourant(s);
    return false;
  }
  return AllerAuRangDe(s, k, RangCourantDe(s, k) + 1);
}

bool Precedent(void* handle, std::uint32_t k) {
  if (!handle) {
    Statut = StatutAbsent;
    return false;
  }
  TStockXi& s = Stock(handle);
  if (k >= s.NombreIndex) {
    AucunCourant(s);
    return false;
  }
  const std::uint32_t rang = RangCourantDe(s, k);
  return AllerAuRangDe(s, k, rang > 0 ? rang - 1 : s.NombreArticles);
}

std::uint32_t RangCourant(void* handle, std::uint32_t k) {
  if (!handle) return 0;
  TStockXi& s = Stock(handle);
  if (k >= s.NombreIndex) return 0;
  return RangCourantDe(s, k);
}

std::uint32_t RangDe(void* handle, std::uint32_t numero, std::uint32_t k) {
  if (!handle) return 0;
  TStockXi& s = Stock(handle);
  if (k >= s.NombreIndex) return 0;
  // Saved and restored as SauverPosition and RestaurerPosition would, without the stack.
  const std::uint32_t sauve = s.NumeroCourant;
  s.IndexCourant = -1;
  const std::uint32_t rang = Charger(s, numero, true) ? RangCourantDe(s, k) : 0;
  s.IndexCourant = -1;
  Charger(s, sauve, true);
  return rang;
}

std::uint32_t NumeroAuRang(void* handle, std::uint32_t rang, std::uint32_t k) {
  if (!handle) return 0;
  TStockXi& s = Stock(handle);
  if (k >= s.NombreIndex) return 0;
  const std::uint32_t sauve = s.NumeroCourant;
  const std::uint32_t numero = AllerAuRangDe(s, k, rang) ? s.NumeroCourant : 0;
  s.IndexCourant = -1;
  Charger(s, sauve, true);
  return numero;
}

namespace {

// In the test build's invariants mode, every change leaves the store whole
// (numbers, free list, every index in order, ranks): checked after it.
void ApresChangement([[maybe_unused]] const void* handle) {
#ifdef ZEM_INVARIANTS
  const std::string faute = VerifierInvariants(handle);
  ZEM_ASSERT_MSG(faute.empty(), faute.c_str());
#endif
}

}  // namespace

bool Inserer(void* handle) {
  if (!handle) {
    Statut = StatutPlein;
    return false;
  }
  TStockXi& s = Stock(handle);
  const bool libre = s.NumerosLibres.Nombre != 0;
  const std::uint32_t candidat = libre ? s.NumerosLibres.Elements[0] : s.NombreArticles + 1;
  if (s.MaximumArticles != -1 &&
      s.NombreArticles >= static_cast<std::uint32_t>(s.MaximumArticles)) {
    Statut = StatutPlein;
    return false;
  }
  if (!VerifierUnicite(s, candidat)) {
    Statut = StatutDoublon;
    return false;
  }
  if (candidat > s.Capacite) {
    try {
      AjouterBloc(s);
    } catch (const std::bad_alloc&) {
      Statut = StatutMemoireInsuffisante;
      return false;
    }
  }
  if (libre) Traces::SupprimerAuRang(1, s.NumerosLibres);

  std::uint8_t* article = Adresse(s, candidat);
  std::memcpy(article, s.Tampon, s.TailleArticle);
  ++BlocDe(s, candidat).NombreArticles;
  const std::uint32_t n = s.NombreArticles;
  // No free number lies below the smallest free number: in index 0 the new
  // number's rank is the number itself.
  InsererDansIndex(s.Index[0], n, candidat, candidat);
  for (std::uint32_t k = 1; k < s.NombreIndex; ++k)
    InsererDansIndex(s.Index[k], n, Rechercher(s, k, Tampon(s), candidat, false, false), candidat);
  ++s.NombreArticles;
  s.NumeroCourant = candidat;
  s.ArticleCourant = article;
  s.IndexCourant = -1;
  s.RangCourant = 0;
  Statut = StatutInsere;
  ApresChangement(handle);
  return true;
}

bool Supprimer(void* handle) {
  if (!handle) {
    Statut = StatutSuppressionSansCourant;
    return false;
  }
  TStockXi& s = Stock(handle);
  if (!Courant(s)) {
    Statut = StatutSuppressionSansCourant;
    return false;
  }
  const std::uint32_t numero = s.NumeroCourant;
  const std::uint32_t n = s.NombreArticles;
  const std::uint32_t* numeros0 = s.Index[0].Numeros;
  if (numero < numeros0[n - 1]) {
    try {
      Traces::InsererTrie(numero, s.NumerosLibres);
    } catch (const std::bad_alloc&) {
      Statut = StatutMemoireInsuffisante;
      return false;
    }
  } else {
    // The highest number goes: free numbers above the next highest live one
    // are no longer below any record.
    const std::uint32_t suivant = n >= 2 ? numeros0[n - 2] : 0;
    while (s.NumerosLibres.Nombre != 0 &&
           s.NumerosLibres.Elements[s.NumerosLibres.Nombre - 1] > suivant)
      Traces::SupprimerAuRang(s.NumerosLibres.Nombre, s.NumerosLibres);
  }
  // The stored record in the buffer lets every search find the exact entry.
  std::memcpy(s.Tampon, s.ArticleCourant, s.TailleArticle);
  for (std::uint32_t k = 0; k < s.NombreIndex; ++k) {
    const std::uint32_t rang = RangExact(s, k, Tampon(s), numero, true);
    if (rang != 0) RetirerDeIndex(s.Index[k], n, rang);
  }
  s.NombreArticles = n - 1;
  std::memset(s.ArticleCourant, 0, s.TailleArticle);
  --BlocDe(s, numero).NombreArticles;
  while (s.NombreBlocs != 0 && s.Blocs[s.NombreBlocs - 1].NombreArticles == 0)
    LibererDernierBloc(s);
  // The current index and rank stay: the record that followed now sits at that rank.
  AucunCourant(s);
  Statut = StatutEffectue;
  ApresChangement(handle);
  return true;
}

bool Modifier(void* handle) {
  if (!handle) {
    Statut = StatutModificationSansCourant;
    return false;
  }
  TStockXi& s = Stock(handle);
  if (!Courant(s)) {
    Statut = StatutModificationSansCourant;
    return false;
  }
  const std::uint32_t numero = s.NumeroCourant;
  if (!VerifierUnicite(s, numero)) {
    Statut = StatutModificationDoublon;
    return false;
  }
  for (std::uint32_t k = 1; k < s.NombreIndex; ++k) {
    TIndexXi& index = s.Index[k];
    if (ComparerCles(index, s.ArticleCourant, Tampon(s)) == 0) continue;
    const std::uint32_t ancien = RangExact(s, k, s.ArticleCourant, numero, false);
    const std::uint32_t nouveau = Rechercher(s, k, Tampon(s), numero, false, false);
    if (ancien == 0) continue;
    std::uint32_t* e = index.Numeros;
    if (ancien < nouveau) {
      std::memmove(e + ancien - 1, e + ancien, Octets(nouveau - 1 - ancien));
      e[nouveau - 2] = numero;
    } else {
      std::memmove(e + nouveau, e + nouveau - 1, Octets(ancien - nouveau));
      e[nouveau - 1] = numero;
    }
  }
  std::memcpy(s.ArticleCourant, s.Tampon, s.TailleArticle);
  s.IndexCourant = -1;
  s.RangCourant = 0;
  Statut = StatutEffectue;
  ApresChangement(handle);
  return true;
}

std::uint32_t NumeroCourant(const void* handle) { return handle ? Stock(handle).NumeroCourant : 0; }

std::uint32_t NombreArticles(const void* handle) {
  return handle ? Stock(handle).NombreArticles : 0;
}

void SauverPosition(void* handle) {
  if (!handle) return;
  TStockXi& s = Stock(handle);
  s.Positions->Ajouter(s.NumeroCourant);
}

bool RestaurerPosition(void* handle) {
  if (!handle) return false;
  TStockXi& s = Stock(handle);
  if (!s.Positions->NonVide()) return false;
  const std::uint32_t numero = s.Positions->Retirer();
  s.IndexCourant = -1;
  return Charger(s, numero, true);
}

void RangsDansIndex(TListeNumeros& liste, void* handle, std::uint32_t k) {
  if (!handle || liste.Nombre == 0 || !liste.Elements) return;
  TStockXi& s = Stock(handle);
  if (k >= s.NombreIndex) return;
  TListeNumeros numeros{};
  Traces::CopierListe(liste, numeros);
  try {
    Traces::ViderListe(liste);
    for (std::uint32_t i = 1; i <= numeros.Nombre; ++i) {
      if (AllerA(handle, numeros.Valeur(i))) Traces::InsererTrie(RangCourantDe(s, k), liste);
    }
  } catch (...) {
    Traces::LibererListe(numeros);
    throw;
  }
  Traces::LibererListe(numeros);
}

bool Parcourir(void* handle, std::uint32_t k, TRoutineBooleenne action, void* argumentAction,
               TRoutineBooleenne filtre, void* argumentFiltre, bool garderPosition) {
  return ParcourirAvec(
      handle, k, [&] { return action ? action(argumentAction) : false; }, filtre != nullptr,
      [&] { return filtre(argumentFiltre); }, garderPosition);
}

bool ParcourirMethode(void* handle, std::uint32_t k, void* argumentAction,
                      const TMethodeBooleenne& action, const TMethodeBooleenne& filtre,
                      void* argumentFiltre, bool garderPosition) {
  return ParcourirAvec(
      handle, k, [&] { return action ? action(argumentAction) : false; }, static_cast<bool>(filtre),
      [&] { return filtre(argumentFiltre); }, garderPosition);
}

const TStockXi* Entete(const void* handle) { return handle ? &Stock(handle) : nullptr; }

std::string VerifierInvariants(const void* handle) {
  if (!handle) return "";
  const TStockXi& s = Stock(handle);
  auto nombre = [](std::uint64_t v) { return std::to_string(v); };
  // 1. Sizes and blocks.
  if (s.TailleArticle == 0 || s.TailleArticle % 2 != 0) return "taille d'article impaire";
  if (s.ArticlesParBloc == 0 || s.ArticlesParBloc != s.TailleBloc / s.TailleArticle)
    return "nombre d'articles par bloc faux";
  if (s.TailleBloc > kTailleBlocMaximale && s.ArticlesParBloc != 1)
    return "bloc de plus de 256 Kio";
  if (s.Capacite != static_cast<std::uint64_t>(s.NombreBlocs) * s.ArticlesParBloc)
    return "capacité fausse";
  if (s.BlocsAlloues < s.NombreBlocs) return "table des blocs trop courte";
  if (s.NombreIndex == 0 || !s.Index) return "index 0 absent";
  if (s.Index[0].NombreSegments != 0) return "l'index 0 a des segments";
  const std::uint32_t n = s.NombreArticles;
  if (n > s.Capacite) return "plus d'articles que de places";

  // 2. Live and free numbers.
  const TIndexXi& index0 = s.Index[0];
  const TListeNumeros& libres = s.NumerosLibres;
  const std::uint32_t plusHaut = n != 0 ? index0.Numeros[n - 1] : 0;
  if (static_cast<std::uint64_t>(plusHaut) != static_cast<std::uint64_t>(n) + libres.Nombre)
    return "les numéros vivants et libres ne vont pas de 1 à " + nombre(plusHaut);
  std::vector<std::uint8_t> etat(static_cast<std::size_t>(s.Capacite) + 1, 0);  // 1 vivant, 2 libre
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t numero = index0.Numeros[i];
    if (numero == 0 || numero > s.Capacite) return "numéro hors des blocs : " + nombre(numero);
    if (i > 0 && numero <= index0.Numeros[i - 1])
      return "index 0 hors d'ordre au rang " + nombre(i + 1);
    etat[numero] = 1;
  }
  for (std::uint32_t i = 0; i < libres.Nombre; ++i) {
    const std::uint32_t numero = libres.Elements[i];
    if (i > 0 && numero <= libres.Elements[i - 1]) return "liste des numéros libres hors d'ordre";
    if (numero == 0 || numero >= plusHaut)
      return "numéro libre au-dessus du plus haut : " + nombre(numero);
    if (etat[numero] != 0) return "numéro à la fois vivant et libre : " + nombre(numero);
    etat[numero] = 2;
  }

  // 3. Blocks hold exactly the numbers up to the highest; free slots are zeros.
  const std::uint32_t blocsAttendus = (plusHaut + s.ArticlesParBloc - 1) / s.ArticlesParBloc;
  if (s.NombreBlocs != blocsAttendus)
    return nombre(s.NombreBlocs) + " blocs au lieu de " + nombre(blocsAttendus);
  for (std::uint32_t b = 0; b < s.NombreBlocs; ++b) {
    std::uint32_t vivants = 0;
    for (std::uint32_t i = 0; i < s.ArticlesParBloc; ++i) {
      const std::uint32_t numero = b * s.ArticlesParBloc + i + 1;
      if (etat[numero] == 1) {
        ++vivants;
        continue;
      }
      const std::uint8_t* article = Adresse(s, numero);
      for (std::uint32_t o = 0; o < s.TailleArticle; ++o)
        if (article[o] != 0) return "place libre non nulle : " + nombre(numero);
    }
    if (vivants != s.Blocs[b].NombreArticles) return "compte faux dans le bloc " + nombre(b);
  }

  // 4. Every index holds every live number once, in key order.
  for (std::uint32_t k = 0; k < s.NombreIndex; ++k) {
    const TIndexXi& index = s.Index[k];
    const std::string nom = "index " + nombre(k) + " : ";
    if (index.NumerosAlloues < s.Capacite) return nom + "tableau plus court que la capacité";
    std::vector<std::uint8_t> vu(etat.size(), 0);
    for (std::uint32_t i = 0; i < n; ++i) {
      const std::uint32_t numero = index.Numeros[i];
      if (numero == 0 || numero > s.Capacite || etat[numero] != 1)
        return nom + "numéro mort " + nombre(numero);
      if (vu[numero]) return nom + "numéro en double " + nombre(numero);
      vu[numero] = 1;
      if (i == 0) continue;
      const std::uint32_t precedent = index.Numeros[i - 1];
      const int c = ComparerCles(index, Adresse(s, precedent), Adresse(s, numero));
      if (c == 0 && index.Unique) return nom + "clé en double au rang " + nombre(i + 1);
      if (!(c == -1 || (c == 0 && precedent < numero)))
        return nom + "hors d'ordre au rang " + nombre(i + 1);
    }
    for (std::uint32_t i = n; i < index.NumerosAlloues; ++i)
      if (index.Numeros[i] != 0) return nom + "entrée non nulle après les articles";
  }

  // 5. The current record.
  if (s.NumeroCourant == 0) {
    if (s.ArticleCourant) return "adresse courante sans numéro courant";
  } else {
    if (s.NumeroCourant > s.Capacite || etat[s.NumeroCourant] != 1)
      return "le numéro courant n'est pas vivant : " + nombre(s.NumeroCourant);
    if (s.ArticleCourant != Adresse(s, s.NumeroCourant)) return "adresse courante fausse";
  }

  // 6. The current rank.
  if (s.IndexCourant < -1 || s.IndexCourant >= static_cast<std::int32_t>(s.NombreIndex))
    return "index courant hors des index";
  if (s.IndexCourant >= 0 && s.NumeroCourant != 0) {
    const TIndexXi& index = s.Index[s.IndexCourant];
    if (s.RangCourant < 1 || s.RangCourant > n ||
        index.Numeros[s.RangCourant - 1] != s.NumeroCourant)
      return "rang courant faux";
  }
  return "";
}

}  // namespace zem::Xi
