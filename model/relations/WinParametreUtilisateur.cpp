#include "model/relations/WinParametreUtilisateur.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>
#include <type_traits>

#include "model/meetings/WinPlanningRencontres.h"
#include "model/meetings/WinRencontre.h"
#include "framework/Crochets.h"
#include "framework/DateHeure.h"
#include "framework/FIO.h"
#include "framework/Garde.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinRessource.h"
#include "store/FluxFichier.h"
#include "store/NetXi.h"
#include "store/OctetsFichier.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinParametreUtilisateur {

namespace {

const Traduction::TTexte Textes[] = {
    {"WinParametreUtilisateurIllisible",
     "Les paramètres de l'utilisateur enregistrés avec la base (fichier %s) n'ont pas pu être "
     "relus en entier : ceux qui manquent reprennent leurs valeurs par défaut."},
};

// A settings file larger than this is not a settings file: it is not read.
constexpr std::int64_t TailleMaximale = std::int64_t{256} << 20;

TParametresUtilisateur parametres;
std::array<TRoutinesSection, NombreSections> sections;
std::array<std::function<void()>, NombreSections> apresLecture;
// The version of the file being read; the program's own outside a read.
TypeVersion versionLue{};

const TRoutinesSection& Section(TSection s) { return sections[static_cast<std::size_t>(s)]; }

void DefautSection(TSection s) {
  if (const auto& d = Section(s).Defaut) d();
}

// The version this program writes into the file.
TypeVersion VersionEcrite() {
  TypeVersion v = Version::VersionProgramme;
  if (Version::Services.FournisseurVersion) Version::Services.FournisseurVersion(v);
  return v;
}

// The unit of an element set's table that keeps an extraction flag; nil
// while that table is kept as bytes.
TUniteTable* UniteAvecExtraction(std::string_view table) {
  TUniteTable* u = UniteTable::Trouver(table);
  if (!u || u->Brute() || u->Description().ChampExtraction < 0 || !u->Handle()) return nullptr;
  return u;
}

bool EstCours(std::string_view table) { return table == WinCours::NomTable; }

// The current record is one the lists never extract: a table's default
// record and, among the teachers, the undesignated one, by the same rule
// as the lists' own extraction.
bool JamaisExtrait(TUniteTable& u) {
  for (std::size_t g = 0; g < NombreGenresRessource; ++g) {
    const auto genre = static_cast<TGenreRessource>(g);
    if (WinRessource::UniteRessource(genre) == &u)
      return WinRessource::EstRessourceParDefaut(genre, true);
  }
  return u.EstParDefaut();
}

// The flag byte of the current record written into the store, outside the
// change protocol: the extraction is the user's view, not the base's data.
void EcrireDrapeau(TUniteTable& u, bool extrait) {
  auto* a = static_cast<std::uint8_t*>(u.Handle());
  a[u.Description().ChampExtraction] = extrait ? 1 : 0;
  Xi::Modifier(u.Handle());
}

// The file's rows, walked once by the reader and once by the writer. The
// reader starts from every default and keeps a field only when its block
// was read; the first failure ends the chain.
class TParcours {
 public:
  virtual ~TParcours() = default;
  bool Ok() const { return ok_; }
  // Whether the file is older than a version: only a file being read may
  // be; the writer writes the current layout.
  bool Avant(std::initializer_list<std::uint32_t> v) const {
    return Lecture() && Version::EstAnterieure(version_, v);
  }
  bool AuPlus(std::initializer_list<std::uint32_t> v) const {
    return Lecture() && Version::EstAnterieureOuEgale(version_, v);
  }
  virtual bool Lecture() const = 0;
  // A block of exactly n bytes.
  virtual void Bloc(std::uint8_t* octets, std::int32_t n) = 0;
  // The 2 raw bytes of the signature; the version record.
  virtual void Signature() = 0;
  virtual void VersionRecord() = 0;
  virtual void Section(TSection s) = 0;
  virtual void Elements(std::string_view table) = 0;

  // A field of one byte (a flag, a small number). A value its writer never
  // writes (a flag other than 0 and 1, a choice outside the values given)
  // is not kept: the field keeps its default.
  template <class T>
  void Octet(T& champ, std::initializer_list<std::uint8_t> valeurs = {}) {
    std::uint8_t b = static_cast<std::uint8_t>(champ);
    Bloc(&b, 1);
    if (!ok_) return;
    if constexpr (std::is_same_v<T, bool>)
      if (b > 1) return;
    if (valeurs.size() != 0 && std::find(valeurs.begin(), valeurs.end(), b) == valeurs.end())
      return;
    champ = static_cast<T>(b);
  }
  // Flags of one byte each: a byte other than 0 and 1 keeps its default.
  template <std::size_t N>
  void Drapeaux(std::array<std::uint8_t, N>& champ) {
    std::array<std::uint8_t, N> b = champ;
    Bloc(b.data(), static_cast<std::int32_t>(N));
    if (!ok_) return;
    for (std::size_t i = 0; i < N; ++i)
      if (b[i] <= 1) champ[i] = b[i];
  }
  template <std::size_t N>
  void Octets(std::array<std::uint8_t, N>& champ) {
    std::array<std::uint8_t, N> b = champ;
    Bloc(b.data(), static_cast<std::int32_t>(N));
    if (ok_) champ = b;
  }
  template <std::size_t N>
  void Entiers(std::array<std::int32_t, N>& champ) {
    std::array<std::uint8_t, 4 * N> b{};
    for (std::size_t i = 0; i < N; ++i)
      OctetsFichier::Ecrire32(b.data() + 4 * i, static_cast<std::uint32_t>(champ[i]));
    Bloc(b.data(), static_cast<std::int32_t>(4 * N));
    if (ok_)
      for (std::size_t i = 0; i < N; ++i)
        champ[i] = static_cast<std::int32_t>(OctetsFichier::Lire32(b.data() + 4 * i));
  }
  void Entier(std::int32_t& champ) {
    std::array<std::int32_t, 1> v{champ};
    Entiers(v);
    champ = v[0];
  }
  // A date: one that is no date the program handles keeps the default.
  void Date(TDateTime& champ) {
    std::array<std::uint8_t, 8> b{};
    std::uint64_t bits;
    std::memcpy(&bits, &champ, sizeof bits);
    OctetsFichier::Ecrire64(b.data(), bits);
    Bloc(b.data(), 8);
    if (!ok_) return;
    bits = OctetsFichier::Lire64(b.data());
    TDateTime date;
    std::memcpy(&date, &bits, sizeof date);
    if (DateGeree(date)) champ = date;
  }
  template <std::size_t N>
  void Chaine(ShortString<N>& champ) {
    std::array<std::uint8_t, N + 1> b{};
    OctetsFichier::EcrireTexte(b.data(), champ);
    Bloc(b.data(), static_cast<std::int32_t>(N + 1));
    if (ok_) champ = OctetsFichier::LireTexte<N>(b.data());
  }
  // A block of an older file whose content is not used.
  void Ignorer(std::int32_t n) {
    std::vector<std::uint8_t> b(static_cast<std::size_t>(n));
    Bloc(b.data(), n);
  }

 protected:
  bool ok_ = true;
  TypeVersion version_{};
};

// Every row of the file in its order.
void Parcourir(TParcours& p, TParametresUtilisateur& u) {
  p.Signature();
  p.VersionRecord();
  {
    // The grid of the base, for the reader's information only.
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    std::array<std::uint8_t, 64> grille{};
    OctetsFichier::Ecrire16(grille.data(), static_cast<std::uint16_t>(infos.PlacesParJour));
    OctetsFichier::Ecrire16(grille.data() + 2, static_cast<std::uint16_t>(infos.JoursParSemaine));
    OctetsFichier::Ecrire16(grille.data() + 4, static_cast<std::uint16_t>(infos.HeuresParJour));
    p.Octets(grille);
  }
  p.Octet(u.NePasDeplacerVerrouilles);
  p.Octet(u.EtatPoseManuelle, {1, 2, 3});
  p.Octet(u.ArretSurPremierEchec);
  p.Octet(u.DeplacementVerrouilles);
  if (p.Avant({11}))
    for (int i = 0; i < 3; ++i) p.Ignorer(1);
  if (p.Avant({12})) {
    // Five masks before version 11, six in version 11.
    const std::size_t n = p.Avant({11}) ? 5 : 6;
    std::array<std::uint8_t, 24> b{};
    p.Bloc(b.data(), static_cast<std::int32_t>(4 * n));
    if (p.Ok() && Services.ConvertirMasqueContraintes)
      for (std::size_t i = 0; i < n; ++i) {
        std::array<std::uint8_t, 7> choix{};
        if (Services.ConvertirMasqueContraintes(OctetsFichier::Lire32(b.data() + 4 * i), choix))
          u.ChoixContraintes[i] = choix;
      }
  } else {
    std::array<std::uint8_t, 42> b{};
    for (std::size_t i = 0; i < 6; ++i)
      std::memcpy(b.data() + 7 * i, u.ChoixContraintes[i].data(), 7);
    p.Octets(b);
    if (p.Ok() && p.Lecture()) {
      // The block is exactly the six 7-byte sets: nothing is read beyond it.
      for (std::size_t i = 0; i < 6; ++i)
        std::memcpy(u.ChoixContraintes[i].data(), b.data() + 7 * i, 7);
      if (Services.NettoyerChoixContraintes) Services.NettoyerChoixContraintes(u.ChoixContraintes);
    }
  }
  if (p.Avant({12})) {
    p.Ignorer(4);
  } else {
    p.Chaine(u.CodeAffichage);
    if (p.Ok() && p.Lecture() && Services.RestaurerAffichage)
      Services.RestaurerAffichage(u.CodeAffichage.vue());
  }
  p.Octet(u.Confirmer);
  p.Octet(u.DureesEnMinutes);
  p.Octet(u.SansAProposApresEnregistrerSous);
  p.Octet(u.Reserve);
  p.Octet(u.AfficherRepartition);
  p.Octet(u.ReponseConversion);
  p.Drapeaux(u.ListesDeveloppees);
  p.Drapeaux(u.StatistiquesListes);
  p.Entiers(u.ModesCoursRessource);
  p.Entiers(u.ValeursAbsences);
  p.Octet(u.NomsParties, {0, 1, 2});
  p.Drapeaux(u.ChoixPlanning);
  for (TDateTime& d : u.PeriodesStatistiquesAbsences) p.Date(d);
  p.Octets(u.AffichageBlocs);
  p.Section(TSection::ChoixAffichagePlanning);
  p.Section(TSection::Tri);
  p.Section(TSection::Colonnes);
  if (p.Lecture() && p.Avant({11})) DefautSection(TSection::Colonnes);
  // The columns back to their defaults take the lists out of their
  // statistics modes.
  if (p.Lecture() && (p.Avant({11}) || !p.Ok())) u.StatistiquesListes = {};
  p.Octet(u.ReponseRepartition);
  p.Octet(u.NomGroupeGEP);
  p.Octet(u.NommagePartie, {0, 1, 2, 3});
  p.Octet(u.RencontresNePasDeplacerVerrouillees);
  p.Octet(u.RencontresDeplacementVerrouillees);
  p.Octet(u.RencontresEtatPoseManuelle, {1, 3});
  if (!p.AuPlus({10, 0, 1, 1})) p.Octets(u.GrilleRencontres);
  if (p.Avant({11})) {
    // The automatic save, which later versions keep in the base's parameters.
    std::array<std::uint8_t, 4> b{1, 0, 2, 0};
    p.Octets(b);
    TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    // A flag (other than 0 and 1: its default, on), and the interval.
    infos.SauvegardeAutomatique = b[0] <= 1 ? b[0] : 1;
    infos.DelaiSauvegarde = OctetsFichier::Lire16(b.data() + 2);
  }
  p.Octet(u.ImprimerNomBase);
  p.Section(TSection::ListeClassesPrev);
  for (const char* table : TablesElements) p.Elements(table);
  for (TSection s :
       {TSection::Imprimante, TSection::Impressions1, TSection::Impressions2, TSection::Apercu,
        TSection::ImportExport, TSection::ImpConseilsSessions, TSection::ImpCoursNonAssures})
    p.Section(s);
  if (!p.Avant({12})) p.Octet(u.MatieresDeLaClasseSeulement);
  if (!p.Avant({12})) {
    p.Entier(u.HauteurCoherence);
    p.Entier(u.LargeurCoherence);
    p.Octet(u.EtapesCoherence);
  }
}

class TLecteur final : public TParcours {
 public:
  explicit TLecteur(std::istream* flux) : flux_(flux) {
    ok_ = flux != nullptr;
    version_ = VersionEcrite();
  }
  bool Lecture() const override { return true; }
  bool BlocManque() const { return blocManque_; }
  void Echouer() { ok_ = false; }

  void Bloc(std::uint8_t* octets, std::int32_t n) override {
    if (!ok_) return;
    // The block is read aside so that a failed read leaves the field as it was.
    std::vector<std::uint8_t> b(static_cast<std::size_t>(n));
    if (FIO::Services.ProcLireBloc(*flux_, b.data(), n))
      std::memcpy(octets, b.data(), b.size());
    else
      Manque();
  }
  void Signature() override {
    if (!ok_) return;
    std::uint8_t b[2] = {};
    if (OctetsFichier::LireOctets(*flux_, b, 2) != 2 ||
        OctetsFichier::Lire16(b) != WinParametreUtilisateur::Signature)
      Manque();
  }
  void VersionRecord() override {
    std::array<std::uint8_t, sizeof(TypeVersion)> b{};
    Bloc(b.data(), static_cast<std::int32_t>(b.size()));
    if (!ok_) return;
    version_.Nom = OctetsFichier::LireTexte<255>(b.data());
    version_.Version = OctetsFichier::Lire32(b.data() + 256);
    version_.SousVersion = OctetsFichier::Lire32(b.data() + 260);
    version_.Release = OctetsFichier::Lire32(b.data() + 264);
    version_.SousRelease = OctetsFichier::Lire32(b.data() + 268);
    versionLue = version_;
  }
  void Section(TSection s) override {
    const auto& lire = WinParametreUtilisateur::Section(s).Lire;
    if (ok_ && lire && !lire(*flux_)) Manque();
    if (!ok_) DefautSection(s);
  }
  void Elements(std::string_view table) override {
    if (ok_) {
      if (!LireElementsExtraits(*flux_, table)) Manque();
    } else if (Services.ExtraireTout) {
      Services.ExtraireTout(table);
    }
  }

 private:
  void Manque() {
    ok_ = false;
    blocManque_ = true;
  }
  std::istream* flux_;
  bool blocManque_ = false;
};

class TEcrivain final : public TParcours {
 public:
  explicit TEcrivain(std::ostream& flux) : flux_(flux) { version_ = VersionEcrite(); }
  bool Lecture() const override { return false; }
  void Bloc(std::uint8_t* octets, std::int32_t n) override {
    if (ok_) ok_ = FIO::Services.ProcEcrireBloc(flux_, octets, n);
  }
  void Signature() override {
    std::uint8_t b[2];
    OctetsFichier::Ecrire16(b, WinParametreUtilisateur::Signature);
    flux_.write(reinterpret_cast<const char*>(b), 2);
    ok_ = static_cast<bool>(flux_);
  }
  void VersionRecord() override {
    std::array<std::uint8_t, sizeof(TypeVersion)> b{};
    OctetsFichier::EcrireTexte(b.data(), version_.Nom);
    OctetsFichier::Ecrire32(b.data() + 256, version_.Version);
    OctetsFichier::Ecrire32(b.data() + 260, version_.SousVersion);
    OctetsFichier::Ecrire32(b.data() + 264, version_.Release);
    OctetsFichier::Ecrire32(b.data() + 268, version_.SousRelease);
    Bloc(b.data(), static_cast<std::int32_t>(b.size()));
  }
  void Section(TSection s) override {
    const auto& ecrire = WinParametreUtilisateur::Section(s).Ecrire;
    if (ok_ && ecrire) ok_ = ecrire(flux_);
  }
  void Elements(std::string_view table) override {
    if (ok_) ok_ = EcrireElementsExtraits(flux_, table);
  }

 private:
  std::ostream& flux_;
};

// The rows added in version 12.0.2.0.
void ParcourirOptionsCalcul(TParcours& p, TParametresUtilisateur& u) {
  if (p.Avant({12, 0, 2, 0})) return;
  // The first byte is 2 (failures resolved in two passes) or 0.
  std::array<std::uint8_t, 4> options = u.OptionsCalcul;
  p.Octets(options);
  if (options[0] == 0 || options[0] == 2) u.OptionsCalcul = options;
  p.Octet(u.PonderationServices);
}

TParametresUtilisateur Defauts() {
  TParametresUtilisateur u;
  // The periods of the absence statistics stay as they are.
  u.PeriodesStatistiquesAbsences = parametres.PeriodesStatistiquesAbsences;
  if (Services.ChoixContraintesParDefaut) Services.ChoixContraintesParDefaut(u.ChoixContraintes);
  if (Services.CodeAffichageCourant) u.CodeAffichage = Services.CodeAffichageCourant();
  if (Services.AffichageBlocsParDefaut) Services.AffichageBlocsParDefaut(u.AffichageBlocs);
  u.GrilleRencontres =
      WinPlanningRencontres::Encoder(WinPlanningRencontres::ConfigurationParDefaut());
  return u;
}

// ---- The hooks of the opening of bases

void LireFichier(TFluxFichier* flux) {
  if (!flux) {
    LireParametresUtilisateur(nullptr);
    return;
  }
  // The whole file is taken in memory (it is small), then read as a stream.
  std::string contenu;
  const std::int64_t taille = flux->Taille();
  bool lu = taille >= 0 && taille <= TailleMaximale;
  if (lu) {
    contenu.resize(static_cast<std::size_t>(taille));
    lu = flux->Positionner(0) && flux->Lire(contenu.data(), contenu.size());
  }
  std::istringstream entree(lu ? contenu : std::string());
  if (!lu) entree.setstate(std::ios::failbit);
  if (LireParametresUtilisateur(&entree)) return;
  VclDialogue::AfficherMessage(
      true,
      Traduction::TraduireFormat("WinParametreUtilisateurIllisible", FIO::NomSeul(flux->Nom())), "",
      gmInformation, BoutonsDeValeur(1u << mdbOk));
}

void EcrireFichier(TFluxFichier* flux) {
  if (!flux) return;
  std::ostringstream sortie;
  EcrireParametresUtilisateur(sortie);
  const std::string octets = std::move(sortie).str();
  flux->Ecrire(octets.data(), octets.size());
}

}  // namespace

TServicesParametresUtilisateur ServicesParDefaut() {
  TServicesParametresUtilisateur s;
  s.ExtraireTout = [](std::string_view table) {
    TUniteTable* u = UniteAvecExtraction(table);
    if (!u) return;
    const bool tous = EstCours(table);
    u->Parcourir(0, [&] {
      if (tous || !JamaisExtrait(*u)) EcrireDrapeau(*u, true);
      return false;
    });
  };
  s.DefinirExtraction = [](std::string_view table, bool extrait) {
    TUniteTable* u = UniteAvecExtraction(table);
    if (!u) return;
    if (!EstCours(table)) {
      if (!JamaisExtrait(*u)) EcrireDrapeau(*u, extrait);
      return;
    }
    // A parent course takes its children with it.
    EcrireDrapeau(*u, extrait);
    const auto* c = static_cast<const TCours*>(u->Handle());
    if (c->Parente != WinCours::CoursPereDeFils) return;
    const std::uint32_t pere = u->NumeroCourant();
    u->Parcourir(
        0,
        [&] {
          EcrireDrapeau(*u, extrait);
          return false;
        },
        [&] {
          const auto* f = static_cast<const TCours*>(u->Handle());
          return f->Parente == WinCours::CoursFils && f->CoursPere == pere;
        });
  };
  s.Ignorer = [](std::string_view) { return false; };
  s.TailleBureau = [] {
    return std::pair{std::numeric_limits<std::int32_t>::max(),
                     std::numeric_limits<std::int32_t>::max()};
  };
  return s;
}

TParametresUtilisateur& Parametres() { return parametres; }

namespace {
constexpr std::size_t GenreClasses = 2;
}

bool ListeClassesDeployee() { return parametres.ListesDeveloppees[GenreClasses] != 0; }

void DefinirListeClassesDeployee(bool deployee) {
  parametres.ListesDeveloppees[GenreClasses] = deployee ? 1 : 0;
}

const TypeVersion& VersionLue() { return versionLue; }

namespace {
bool lectureSansFlux = false;
}

void DefinirSection(TSection section, TRoutinesSection routines) {
  sections[static_cast<std::size_t>(section)] = std::move(routines);
}

bool SectionDefinie(TSection section) {
  return static_cast<bool>(sections[static_cast<std::size_t>(section)].Lire);
}

void DefinirApresLecture(TSection section, std::function<void()> apres) {
  apresLecture[static_cast<std::size_t>(section)] = std::move(apres);
}

bool LectureSansFlux() { return lectureSansFlux; }

bool LireParametresUtilisateur(std::istream* flux) {
  versionLue = VersionEcrite();
  TGarde<bool> sansFlux(lectureSansFlux, flux == nullptr);
  TParametresUtilisateur u = Defauts();
  TLecteur lecteur(flux);
  Parcourir(lecteur, u);
  // A window larger than the desktop, or flags beyond the four steps, are not
  // kept, whatever of the window's row the file held; a file that held the
  // whole row ends its reading there.
  const auto [largeur, hauteur] = Services.TailleBureau
                                      ? Services.TailleBureau()
                                      : std::pair{std::numeric_limits<std::int32_t>::max(),
                                                  std::numeric_limits<std::int32_t>::max()};
  if (u.HauteurCoherence < 0 || u.HauteurCoherence > hauteur || u.LargeurCoherence < 0 ||
      u.LargeurCoherence > largeur || u.EtapesCoherence > 15) {
    u.HauteurCoherence = u.LargeurCoherence = 0;
    u.EtapesCoherence = 0;
    lecteur.Echouer();
  }
  ParcourirOptionsCalcul(lecteur, u);
  // The planning's days close the file; a file written before they were
  // kept, or that holds them damaged, gives the base's own.
  const TRoutinesSection& jours = Section(TSection::JoursPlanning);
  if (!(flux && lecteur.Ok() && FIO::OctetsRestants(*flux) > 0 && jours.Lire &&
        jours.Lire(*flux)))
    DefautSection(TSection::JoursPlanning);
  parametres = u;
  versionLue = VersionEcrite();
  Times::Reglages().SaisieEnMinutes = u.DureesEnMinutes;
  for (const auto& apres : apresLecture)
    if (apres) apres();
  return flux == nullptr || !lecteur.BlocManque();
}

bool EcrireParametresUtilisateur(std::ostream& flux) {
  parametres.DureesEnMinutes = Times::Reglages().SaisieEnMinutes;
  TEcrivain ecrivain(flux);
  Parcourir(ecrivain, parametres);
  ParcourirOptionsCalcul(ecrivain, parametres);
  ecrivain.Section(TSection::JoursPlanning);
  return ecrivain.Ok();
}

// The meetings' set: every meeting to be held extracted, then the flags of
// the entries naming a meeting (one that need not be held stays out); an
// entry cut short extracts them all again.
bool LireRencontresExtraites(std::istream& flux) {
  WinRencontre::ExtraireRencontres();
  std::uint8_t b[8];
  if (!FIO::Services.ProcLireBloc(flux, b, 4)) return false;
  const std::uint32_t nombre = OctetsFichier::Lire32(b);
  for (std::uint32_t i = 0; i < nombre; ++i) {
    if (!FIO::Services.ProcLireBloc(flux, b, 8)) {
      WinRencontre::ExtraireRencontres();
      return false;
    }
    if (WinRencontre::AllerALaRencontreDIdent(OctetsFichier::Lire32(b)))
      WinRencontre::ModifierEstExtraiteRencontreCourante(b[4] != 0);
  }
  return true;
}

bool LireElementsExtraits(std::istream& flux, std::string_view table) {
  if (table == WinRencontre::NomTable) return LireRencontresExtraites(flux);
  // The councils, out of the extraction once read, take their flags back
  // as they are: no list's logic decides for them.
  const bool conseils = table == "CONSEILDECLASSE";
  if (Services.ExtraireTout && !conseils) Services.ExtraireTout(table);
  std::uint8_t b[8];
  if (!FIO::Services.ProcLireBloc(flux, b, 4)) return false;
  const std::uint32_t nombre = OctetsFichier::Lire32(b);
  TUniteTable* u = UniteAvecExtraction(table);
  for (std::uint32_t i = 0; i < nombre; ++i) {
    // Each entry is a block: a file that ends early stops here.
    if (!FIO::Services.ProcLireBloc(flux, b, 8)) return false;
    if (!u || !u->AllerADIdent(OctetsFichier::Lire32(b))) continue;
    if (conseils) {
      EcrireDrapeau(*u, b[4] != 0);
      continue;
    }
    if (Services.Ignorer && Services.Ignorer(table)) continue;
    if (EstCours(table)) {
      const auto* c = static_cast<const TCours*>(u->Handle());
      if (c->StatutCours != WinCours::Enseignement || c->Parente == WinCours::CoursFils) continue;
    }
    if (Services.DefinirExtraction) Services.DefinirExtraction(table, b[4] != 0);
    if (EstCours(table) && u->AllerADIdent(OctetsFichier::Lire32(b))) {
      static_cast<TCours*>(u->Handle())->Familles = b[5];
      Xi::Modifier(u->Handle());
    }
  }
  return true;
}

bool EcrireElementsExtraits(std::ostream& flux, std::string_view table) {
  TUniteTable* u = UniteAvecExtraction(table);
  std::uint8_t b[8] = {};
  OctetsFichier::Ecrire32(b, u ? u->Nombre() : 0);
  if (!FIO::Services.ProcEcrireBloc(flux, b, 4)) return false;
  if (!u) return true;
  const std::int32_t drapeau = u->Description().ChampExtraction;
  bool ok = true;
  u->Parcourir(0, [&] {
    const auto* a = static_cast<const std::uint8_t*>(u->Handle());
    std::uint8_t e[8] = {};
    // Every record begins with its Position, then its Ident.
    OctetsFichier::Ecrire32(e, OctetsFichier::Lire32(a + 4));
    e[4] = a[drapeau];
    if (EstCours(table)) e[5] = static_cast<const TCours*>(u->Handle())->Familles;
    ok = FIO::Services.ProcEcrireBloc(flux, e, 8);
    return !ok;
  });
  return ok;
}

void Initialiser() {
  Crochets::Declarer(
      "WinParametreUtilisateur::Services", "zem_model", Services,
      {
          ZEM_CROCHET(TServicesParametresUtilisateur, ExtraireTout, "WinExtra"),
          ZEM_CROCHET(TServicesParametresUtilisateur, DefinirExtraction, "WinExtra"),
          ZEM_CROCHET(TServicesParametresUtilisateur, Ignorer, "WinExtra"),
          ZEM_CROCHET_PROVISOIRE(TServicesParametresUtilisateur, ConvertirMasqueContraintes),
          ZEM_CROCHET(TServicesParametresUtilisateur, ChoixContraintesParDefaut, "WinSelec"),
          ZEM_CROCHET(TServicesParametresUtilisateur, NettoyerChoixContraintes, "WinSelec"),
          ZEM_CROCHET_PROVISOIRE(TServicesParametresUtilisateur, CodeAffichageCourant),
          ZEM_CROCHET_PROVISOIRE(TServicesParametresUtilisateur, RestaurerAffichage),
          ZEM_CROCHET(TServicesParametresUtilisateur, AffichageBlocsParDefaut, "WinGrill"),
          ZEM_CROCHET_PROVISOIRE(TServicesParametresUtilisateur, TailleBureau),
      },
      &ServicesParDefaut);
  Traduction::AjouterTextes(Textes);
  Services = ServicesParDefaut();
  sections = {};
  apresLecture = {};
  parametres = TParametresUtilisateur{};
  NetXi::Services.SurLectureConfiguration = &LireFichier;
  NetXi::Services.SurAbsenceConfiguration = &LireFichier;
  NetXi::Services.SurEcritureConfiguration = &EcrireFichier;
  LireParametresUtilisateur(nullptr);
}

void Finaliser() {
  NetXi::Services.SurLectureConfiguration = NetXi::Services.SurAbsenceConfiguration =
      NetXi::Services.SurEcritureConfiguration = nullptr;
  NetXi::Initialiser();
  Services = {};
  sections = {};
  apresLecture = {};
}

}  // namespace zem::WinParametreUtilisateur
