#pragma once
// One mail merge, from its start to the close of its sending form: where the
// recipients may come from (the sources: a list and its selected, extracted
// or all items), the kinds of recipients and the letter category it allows,
// the template chosen for each kind, and, once a source and a part are
// chosen, the recipients with their contexts (a student, a class council, a
// set of absences), which the merge fields read when a letter or an SMS is
// filled for one recipient.
//
// Codes: recipient kind 0 teacher, 1 guardian, 2 student (a set of kinds is
// a byte, bit k for kind k); category 0 replacement, 1 council, 2 other;
// support 0 letter, 1 SMS; list kind of a source 0 absences, 2 teachers,
// 3 classes, 4 students, 5 groups, 13 class councils; part 0 selected,
// 1 extracted, 2 all (a set of parts is a byte, bit p for part p).
//
// The lists of the main window belong to the display layer, above this one:
// it installs its providers (FournisseurListes) at start-up. Without them no
// list source is offered.
//
// Every walk keeps the current records of the tables it moves.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace zem {

class TInfosPublipostage;

inline constexpr std::uint8_t GenreProfesseur = 0, GenreResponsable = 1, GenreEleve = 2;

// The lists of the main window, as the display layer gives them.
struct TFournisseurListes {
  // The list kind of the current display.
  std::function<std::uint8_t()> GenreListeCourante;
  // The Numeros of a list kind's part (0 selected, 1 extracted, 2 all); false
  // when the kind has no list.
  std::function<bool(std::uint8_t genreListe, int partie, std::vector<std::uint32_t>& elements)>
      Remplir;
  // A selected row of the classes or groups list as a resource: the genre of
  // a course's resource (1 group, 2 class, 3 part of a class) and its Numero;
  // false when the row is none of these.
  std::function<bool(std::uint8_t genreListe, std::uint32_t element, std::uint8_t& genre,
                     std::uint32_t& numero)>
      Traduire;
};
TFournisseurListes& FournisseurListes();

// A context of recipients: the records a letter reads beside its
// recipient's, made current for the time of the filling.
class TContextePublipostage {
 public:
  explicit TContextePublipostage(TInfosPublipostage& infos);
  virtual ~TContextePublipostage() = default;
  TContextePublipostage(const TContextePublipostage&) = delete;
  TContextePublipostage& operator=(const TContextePublipostage&) = delete;
  // Saves the positions, then makes the context's records current; false
  // when one of them is missing.
  virtual bool Positionner() = 0;
  virtual void Restaurer() = 0;
  TInfosPublipostage& Infos;
};

class TContextePublipostageEleve : public TContextePublipostage {
 public:
  TContextePublipostageEleve(TInfosPublipostage& infos, std::uint32_t eleve);
  bool Positionner() override;
  void Restaurer() override;
  std::uint32_t Eleve;

 private:
  std::uint32_t ancien_ = 0;
};

// A council: its course and its session made current with it.
class TContextePublipostageConseil : public TContextePublipostage {
 public:
  TContextePublipostageConseil(TInfosPublipostage& infos, std::uint32_t conseil);
  bool Positionner() override;
  void Restaurer() override;
  std::uint32_t Conseil;

 private:
  std::uint32_t conseil_ = 0, cours_ = 0, session_ = 0;
};

// The absences a replacement letter tells of: nothing to make current.
class TContextePublipostageAbsence : public TContextePublipostage {
 public:
  using TContextePublipostage::TContextePublipostage;
  bool Positionner() override { return true; }
  void Restaurer() override {}
  void AjouterAbsence(std::uint32_t absence) { Absences.push_back(absence); }
  int NombreAbsences() const { return static_cast<int>(Absences.size()); }
  // The i-th absence; 0 (no record) out of range.
  std::uint32_t Absence(int i) const;
  std::vector<std::uint32_t> Absences;
};

// After removal of blanks and dashes, exactly ten characters that read as a
// non-zero signed 32-bit integer.
bool TelephoneValide(const std::string& telephone);

class TDestinataire {
 public:
  // The merge that owns it keeps it in its recipients.
  explicit TDestinataire(TInfosPublipostage& infos);
  virtual ~TDestinataire() = default;
  TDestinataire(const TDestinataire&) = delete;
  TDestinataire& operator=(const TDestinataire&) = delete;

  virtual void AdresseMail(std::string& adresse) = 0;
  bool AMail();
  // The number for SMS, blanks and dashes removed; the teacher's is read
  // between Positionner and Restaurer.
  virtual void TelephoneSMS(std::string& telephone) = 0;
  virtual bool AccepteSMS() = 0;
  bool PeutRecevoirSMS();
  virtual std::uint8_t Genre() const = 0;
  // The name shown and written on the messages.
  virtual void Nom(std::string& nom) = 0;
  // The recipient's records and those of its contexts made current; true
  // when all were found. Restaurer undoes it, whatever Positionner answered.
  virtual bool Positionner();
  virtual void Restaurer();

  std::uint8_t Categorie() const;
  void AjouterContexte(TContextePublipostage& contexte) { Contextes.push_back(&contexte); }
  int NombreContextes() const { return static_cast<int>(Contextes.size()); }
  TContextePublipostage* Contexte(int i) const;
  // The first context of exactly that class, or none.
  template <class C>
  C* ContexteDeClasse() const {
    for (TContextePublipostage* c : Contextes)
      if (typeid(*c) == typeid(C)) return static_cast<C*>(c);
    return nullptr;
  }

  TInfosPublipostage& Infos;
  std::int32_t LettreType = -1;
  std::uint32_t Ressource = 0;
  // The merge's contexts this recipient reads (the merge owns them).
  std::vector<TContextePublipostage*> Contextes;
};

class TDestinataireProfesseur : public TDestinataire {
 public:
  TDestinataireProfesseur(TInfosPublipostage& infos, std::uint32_t professeur);
  void AdresseMail(std::string& adresse) override;
  void TelephoneSMS(std::string& telephone) override;
  bool AccepteSMS() override;
  std::uint8_t Genre() const override { return zem::GenreProfesseur; }
  void Nom(std::string& nom) override;
  bool Positionner() override;
  void Restaurer() override;

 private:
  std::uint32_t professeur_ = 0, infos_ = 0;
};

class TDestinataireEleve : public TDestinataire {
 public:
  TDestinataireEleve(TInfosPublipostage& infos, std::uint32_t eleve);
  void AdresseMail(std::string& adresse) override;
  void TelephoneSMS(std::string& telephone) override;
  bool AccepteSMS() override;
  std::uint8_t Genre() const override { return zem::GenreEleve; }
  void Nom(std::string& nom) override;
  bool Positionner() override;
  void Restaurer() override;

 private:
  std::uint32_t eleve_ = 0;
};

class TDestinataireResponsable : public TDestinataire {
 public:
  // With a student (not -1, as 0xFFFFFFFF), the student's context too.
  TDestinataireResponsable(TInfosPublipostage& infos, std::uint32_t responsable,
                           std::uint32_t eleve);
  void AdresseMail(std::string& adresse) override;
  void TelephoneSMS(std::string& telephone) override;
  bool AccepteSMS() override;
  std::uint8_t Genre() const override { return zem::GenreResponsable; }
  void Nom(std::string& nom) override;
  bool Positionner() override;
  void Restaurer() override;

 private:
  std::uint32_t responsable_ = 0;
};

inline constexpr std::uint32_t SansEleve = 0xFFFFFFFF;

// One source: a list kind, the parts offered and their Numeros.
struct TInfosPublipostageAffichage {
  std::uint8_t GenreListe = 0;
  std::uint8_t Parties = 0b111;
  std::vector<std::uint32_t> Elements[3];
  // Each part asked of the list providers; false when the kind has no list
  // or every part is empty.
  bool Remplir();
};

class TInfosPublipostage {
 public:
  TInfosPublipostage() = default;
  virtual ~TInfosPublipostage();
  TInfosPublipostage(const TInfosPublipostage&) = delete;
  TInfosPublipostage& operator=(const TInfosPublipostage&) = delete;

  // Builds the sources and the settings; answers the number of sources.
  virtual int Initialiser() = 0;
  // Rebuilds the recipients from one source and one of its parts; answers
  // their number.
  virtual int Construire(int source, int partie);

  int NombreSources() const { return static_cast<int>(Sources.size()); }
  std::uint8_t GenreListeSource(int source) const;
  std::uint8_t PartiesSource(int source) const;
  int NombrePartiesSource(int source) const;
  int NombreElements(int source, int partie) const;
  std::uint32_t Element(int source, int partie, int i) const;
  void LibelleSupport(std::string& libelle) const;

  void ViderLettresTypes() { LettresTypes[0] = LettresTypes[1] = LettresTypes[2] = -1; }
  void ChoisirLettreType(std::uint8_t genre, std::int32_t lettreType);
  bool GenreChoisi(std::uint8_t genre) const { return genre < 3 && LettresTypes[genre] != -1; }
  // The first kind (0, 1, 2) whose template is chosen; 0 when none is.
  std::uint8_t PremierGenreChoisi() const;

  int NombreDestinataires() const { return static_cast<int>(Destinataires.size()); }
  TDestinataire* Destinataire(int i) const;
  TDestinataire* ChercherDestinataire(std::uint8_t genre, std::uint32_t ressource) const;
  int NombreDestinatairesAvecMail() const;
  int NombreDestinatairesSMS() const;
  std::uint8_t GenresDesDestinataires() const;

  std::vector<std::unique_ptr<TInfosPublipostageAffichage>> Sources;
  std::uint8_t GenresDestinataires = 0;
  std::uint8_t Categorie = 2;
  std::uint8_t Support = 0;
  bool MultiGenre = false;
  std::int32_t LettresTypes[3] = {-1, -1, -1};
  std::vector<std::unique_ptr<TContextePublipostage>> Contextes;
  std::vector<std::unique_ptr<TDestinataire>> Destinataires;

 protected:
  // Kept when it has items.
  void AjouterSource(std::uint8_t genreListe, std::uint8_t parties);
  void Vider();
  // A recipient per student (student template) or per student's guardian
  // receiving the correspondence (guardian template, with the student's
  // context), by the first kind chosen.
  void AjouterDestinatairesEleves(const std::vector<std::uint32_t>& eleves);
  void AjouterDestinatairesDuConseil(std::uint32_t conseil);
  // The settings of a source kind.
  void Regler(std::uint8_t genreListe);
};

// From the list of the current display.
class TInfosPublipostageFromAffichageListe : public TInfosPublipostage {
 public:
  int Initialiser() override;
  int Construire(int source, int partie) override;
};

// From the council sheet: the councils selected in the council list.
class TInfosPublipostageFromFicheConseil : public TInfosPublipostageFromAffichageListe {
 public:
  int Initialiser() override;
};

// From a table of teacher absences: one recipient per absent teacher, with
// all of that teacher's absences.
class TInfosPublipostageFromTableauAbsences : public TInfosPublipostage {
 public:
  int Initialiser() override;
  int Construire(int source, int partie) override;
  // Given before Initialiser, which hands them to the source.
  std::vector<std::uint32_t> Absences;
};

namespace WinInfosPublipostage {
void Initialiser();
}

}  // namespace zem
