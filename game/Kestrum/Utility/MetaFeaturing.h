#pragma once
// A mode controller that a one-time tutorial overlay holds still: while its meta-featuring flag is
// on, the mode waits (the night's start waits on it; the Brakkan and tower-defence modes do not
// count as playing). The night controller keeps the flag as a field, the other two behind a setter;
// all three answer through this one interface.
class MetaFeaturing {
public:
    virtual ~MetaFeaturing() = default;
    virtual void setMetaFeaturing(bool isMetaFeaturing) = 0;
    virtual bool isMetaFeaturing() const = 0;
};
